#pragma once
// One run of the game on the headless device, on the store of a data folder: what a
// start of the app makes, and a normal quit that saves everything.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/key_value_store.h"

namespace ub {

class GameLife {
 public:
  GameLife(const std::filesystem::path& dataDir, const std::string& storeStamp, uint64_t seed,
           const std::function<void(Engine&)>& start);
  ~GameLife();  // destroys the world without saving; Quit first for a normal end
  GameLife(const GameLife&) = delete;
  GameLife& operator=(const GameLife&) = delete;

  HeadlessDevice& device() { return device_; }
  Engine& engine() { return *engine_; }
  // As the player quitting: the quit listeners are told and the store is saved.
  void Quit() { engine_->Quit(); }

 private:
  HeadlessDevice device_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace ub
