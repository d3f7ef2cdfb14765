#include "app/game_life.h"

#include "engine/sqlite_store.h"

namespace ub {

GameLife::GameLife(const std::filesystem::path& dataDir, const std::string& storeStamp, uint64_t seed,
                   const std::function<void(Engine&)>& start)
    : store_(OpenGameStore(dataDir / "store.db", storeStamp)),
      engine_(std::make_unique<Engine>(device_, *store_, seed)) {
  start(*engine_);
}

GameLife::~GameLife() { engine_.reset(); }  // before the store it uses

}  // namespace ub
