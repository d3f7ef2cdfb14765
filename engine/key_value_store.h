#pragma once
// The game's persistent preferences: small named ints and strings.
#include <map>
#include <string>
#include <variant>

namespace ub {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  // The default when the key is missing or holds a string.
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  // The default when the key is missing or holds an int.
  virtual std::string GetString(const std::string& key,
                                const std::string& defaultValue = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Writes every change since the last save as one committed transaction. False (and an
  // error in the log, changes kept for the next try) when it could not. Nothing is
  // written without it: changes not saved are lost when the store goes away.
  virtual bool Save() = 0;
  // Whether the last save failed, so changes wait in memory for the next one.
  virtual bool saveFailing() const { return false; }
};

// A stored value keeps its type: an int is never read back as a string or the reverse.
using StoredValue = std::variant<int, std::string>;

// In memory only; for tests that do not care about the disk. Save always succeeds.
class MemoryStore : public KeyValueStore {
 public:
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  bool Save() override { return true; }

 private:
  std::map<std::string, StoredValue> values_;
};

}  // namespace ub
