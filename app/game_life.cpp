#include "app/game_life.h"

#include "engine/sqlite_store.h"

namespace ub {

GameLife::GameLife(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir,
                   const std::string& storeStamp, uint64_t seed, bool networkOn, const Start& start,
                   std::function<int64_t()> backendClockMs)
    : store_(OpenGameStore(dataDir / "store.db", storeStamp)),
      engine_(std::make_unique<Engine>(device_, *store_, seed)),
      backend_(OpenGameBackend(engine_->mainQueue(), dataDir, assetsDir, storeStamp, !networkOn,
                               std::move(backendClockMs))) {
  services_ = std::make_unique<GameServices>(*engine_, dataDir, backend_.embedded.get());
  start(*engine_, backend_.client.get(), services_->view());
}

GameLife::~GameLife() {
  services_.reset();
  backend_ = {};   // no answer may arrive for a world that is going
  engine_.reset();  // before the store it uses
}

}  // namespace ub
