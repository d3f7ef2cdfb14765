#pragma once
// The progress record as it is stored in a data folder, read without disturbing a game
// that runs on it: the store is opened read-only and only committed saves are seen.
#include <filesystem>
#include <string>
#include <vector>

namespace ub {

struct StoredProgress {
  enum class State {
    None,        // nothing stored: `text` is what a new player starts with
    Stored,      // `text` is the stored record; `repairs` says what the game will mend
    Unreadable,  // `text` is the stored text, `error` why it cannot be read
    NoStore,     // the store file cannot be opened; `error` says so
    Stale,       // read without its journal, so the latest saves are missing: `text` is the
                 // record as the file holds it, not a reading to trust
  };
  State state = State::None;
  std::string text;
  std::string error;
  std::vector<std::string> repairs;
};

StoredProgress ReadStoredProgress(const std::filesystem::path& dataDir);

}  // namespace ub
