/*
 * Holds preferences in a map whose values remember their type; reads never convert, and a write
 * replaces both value and type.
 */
#include "engine/key_value_store.h"

namespace ub {

int MemoryStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Null when the key holds a string: after SetString("a", "5"), GetInt("a", 7) returns 7.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string MemoryStore::GetString(const std::string& key,
                                   const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryStore::SetInt(const std::string& key, int value) { values_[key] = value; }

void MemoryStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
}

bool MemoryStore::HasKey(const std::string& key) const { return values_.contains(key); }

// Erasing a missing key does nothing, so callers need not check HasKey first.
void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryStore::DeleteAll() { values_.clear(); }

}  // namespace ub
