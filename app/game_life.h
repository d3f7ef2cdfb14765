#pragma once
// One run of the game on the headless device, on the store of a data folder: what a
// start of the app makes, and a normal quit that saves everything.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/game_backend.h"
#include "app/game_services.h"
#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/key_value_store.h"

namespace ub {

class GameLife {
 public:
  // `start` builds the game on the engine, signed in through `backend` (null when the
  // backend file cannot be opened). `networkOn` false: the backend answers as offline.
  using Start = std::function<void(Engine&, BackendClient* backend, const OutsideServices& services)>;
  // `backendClockMs`, when given, is the embedded backend's now.
  GameLife(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir,
           const std::string& storeStamp, uint64_t seed, bool networkOn, const Start& start,
           std::function<int64_t()> backendClockMs = {});
  ~GameLife();  // destroys the world without saving; Quit first for a normal end
  GameLife(const GameLife&) = delete;
  GameLife& operator=(const GameLife&) = delete;

  HeadlessDevice& device() { return device_; }
  LocalAdNetwork& ads() { return *services_->ads; }
  Engine& engine() { return *engine_; }
  // As the player quitting: the quit listeners are told and the store is saved.
  void Quit() { engine_->Quit(); }
  // Every backend call made so far answered into the engine's queue, for the next frame.
  void WaitForBackend() {
    if (backend_.embedded) backend_.embedded->WaitUntilIdle();
  }
  // The device's network: off, every backend call fails as without one.
  void SetNetwork(bool on) {
    if (backend_.embedded) backend_.embedded->SetOffline(!on);
  }

 private:
  HeadlessDevice device_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Engine> engine_;
  GameBackend backend_;  // after the engine, whose queue it answers on: it closes first
  std::unique_ptr<GameServices> services_;  // after the backend it reads: closes before it
};

}  // namespace ub
