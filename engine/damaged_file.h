#pragma once
// A database file found damaged is kept, never deleted: it moves aside with its journal
// files, so a new file can start in its place and the old one can still be read.
#include <filesystem>
#include <optional>
#include <string>

namespace ub {

// Whether an SQLite result code (extended codes too) is a fault of the machine (a lock, a
// permission, the disk) rather than of what the file holds. Any other failure while a file
// is first read comes from its contents, even running out of memory reading a hostile
// schema (a real shortage would stop the game anyway): such a file counts as damaged.
bool IsMachineFailure(int sqliteCode);

// Renames `file` to `<file>.damaged-<stamp>` (with -2, -3, ... when that name is taken) and
// its -wal, -shm and -journal files after it, which belong to it and must not be picked up
// by a new database. The new name, or nothing with the reason in `error`.
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                          const std::string& stamp, std::string& error);

}  // namespace ub
