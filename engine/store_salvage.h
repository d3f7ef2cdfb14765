#pragma once
// What can still be read from a damaged store file: the rows a scan of the table reaches,
// and the rows the key index still leads to, one by one, so one bad page costs only the
// rows on it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/key_value_store.h"

namespace ub {

struct StoreSalvage {
  std::map<std::string, StoredValue> values;
  std::vector<std::string> lostKeys;  // keys the index names whose values could not be read
  // Rows may be missing that no readable page names (the table and its index both damaged
  // where they hold them), or the file could not be read at all.
  bool incomplete = false;
};

// Only reads the file (and its journal); never writes it.
StoreSalvage SalvageStore(const std::filesystem::path& file);

}  // namespace ub
