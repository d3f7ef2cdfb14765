#pragma once
// A start of the game's data layer on a store file, as the game opens it: the store (moved
// aside when damaged, read-only or in memory when it must be) and the data manager on it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/headless/headless_device.h"
#include "engine/log.h"
#include "engine/sqlite_store.h"
#include "platform/engine.h"
#include "player/data_manager.h"

namespace ub::test {

struct GameStart {
  explicit GameStart(const std::filesystem::path& file, const std::string& stamp = "20240506-070809")
      : store(OpenGameStore(file, stamp)), engine(device, *store, 1) {
    manager = &engine.CreateObject("DataManager").AddComponent<DataManager>();
  }
  bool OnDisk() const { return dynamic_cast<SqliteStore*>(store.get()) != nullptr; }

  LogCapture log;
  HeadlessDevice device;
  std::unique_ptr<KeyValueStore> store;
  Engine engine;
  DataManager* manager;
};

}  // namespace ub::test
