#include "app/game_life.h"

#include "engine/sqlite_store.h"

namespace ub {

GameLife::GameLife(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir,
                   const std::string& storeStamp, uint64_t seed, bool networkOn, const Start& start)
    : store_(OpenGameStore(dataDir / "store.db", storeStamp)),
      engine_(std::make_unique<Engine>(device_, *store_, seed)),
      backend_(OpenGameBackend(engine_->mainQueue(), dataDir, assetsDir, storeStamp, !networkOn)) {
  start(*engine_, backend_.client.get());
}

GameLife::~GameLife() {
  backend_ = {};   // no answer may arrive for a world that is going
  engine_.reset();  // before the store it uses
}

}  // namespace ub
