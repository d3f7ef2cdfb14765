/*
 * Tells machine faults from bad file contents by the SQLite result code, and renames a damaged
 * database together with its journals under a name that is still free.
 */
#include "engine/damaged_file.h"

#include <sqlite3.h>

#include <system_error>

namespace ub {
namespace {

// `file` plus `suffix`, or with a counter after it when that name (or its journal) is taken.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, const std::string& suffix) {
  // A leftover -wal under the candidate name counts too, or the moved database would be paired
  // with a journal that is not its own.
  auto taken = [](const std::filesystem::path& name) {
    std::error_code error;
    return std::filesystem::exists(name, error) || std::filesystem::exists(name.string() + "-wal", error);
  };
  std::filesystem::path name = file.string() + suffix;
  for (int n = 2; taken(name); ++n) name = file.string() + suffix + "-" + std::to_string(n);
  return name;
}

}  // namespace

bool IsMachineFailure(int sqliteCode) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff
  // gives 10, SQLITE_IOERR.
  switch (sqliteCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
      return true;
    default:
      return false;
  }
}

std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                          const std::string& stamp, std::string& error) {
  const std::filesystem::path aside = FreeAsideName(file, ".damaged-" + stamp);
  std::error_code failure;
  // The database goes first: if this rename fails, the journals have not been touched and still
  // sit beside it.
  std::filesystem::rename(file, aside, failure);
  if (failure) {
    error = failure.message();
    return std::nullopt;
  }
  // Journals keep their suffix after the new name, which is where SQLite looks for them when the
  // moved file is opened.
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = file.string() + journal;
    if (std::filesystem::exists(from, failure)) std::filesystem::rename(from, aside.string() + journal, failure);
  }
  return aside;
}

}  // namespace ub
