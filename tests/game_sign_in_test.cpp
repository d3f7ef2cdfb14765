// The game as started: signed in by the device id on the embedded backend of its data
// folder, the same player on every run of the folder; without a network it plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "online/backend_client.h"
#include "online/nimbo_login.h"
#include "scenes/app_start.h"
#include "services/embedded_backend.h"
#include "tests/temp_folder.h"
#include "tests/world.h"

namespace ub {
namespace {

struct SignInRun {
  SignInRun(const std::filesystem::path& data, const std::string& device, bool offline) {
    world.device.SetDeviceId(device);
    backend = EmbeddedBackend::OpenForGame(world.engine.mainQueue(), data / "backend.db",
                                           std::filesystem::path(UB_ASSET_DIR) / "backend", "stamp");
    backend->SetOffline(offline);
    client = std::make_unique<BackendClient>(*backend);
    StartGame(world.engine, UB_ASSET_DIR, client.get());
  }
  // Frames until the login has answered (the backend answers from its own thread).
  void PlayUntilAnswered() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!world.log.Contains("NimboLogin: signed in") && !world.log.Contains("NimboLogin: login failed") &&
           std::chrono::steady_clock::now() < giveUp) {
      world.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::string Player() const {
    NimboLogin* login = NimboLogin::Instance();
    return login && login->userAccountInfo ? login->userAccountInfo->PlayerId : "";
  }

  test::World world;
  std::unique_ptr<EmbeddedBackend> backend;  // after the world: closes first
  std::unique_ptr<BackendClient> client;
};

TEST(GameSignInTest, TheSameFolderIsTheSamePlayerAndAnotherDeviceAnotherOne) {
  test::TempFolder data("sign-in");
  std::string first;
  {
    SignInRun run(data.Path(), "device-1", false);
    run.PlayUntilAnswered();
    ASSERT_TRUE(NimboLogin::Instance()->isLoggedIn());
    first = run.Player();
    EXPECT_TRUE(run.world.log.Contains("NimboLogin: signed in, player id = " + first + " (new account)"));
  }
  {
    SignInRun run(data.Path(), "device-1", false);
    run.PlayUntilAnswered();
    EXPECT_EQ(run.Player(), first);
  }
  SignInRun other(data.Path(), "device-2", false);
  other.PlayUntilAnswered();
  EXPECT_NE(other.Player(), first);
  EXPECT_FALSE(other.Player().empty());
}

TEST(GameSignInTest, OfflineTheGamePlaysSignedOutAndSignsInOnAResumeOnline) {
  test::TempFolder data("sign-in");
  SignInRun run(data.Path(), "device-1", true);
  run.PlayUntilAnswered();
  EXPECT_FALSE(NimboLogin::Instance()->isLoggedIn());
  run.world.log.Clear();
  run.backend->SetOffline(false);
  run.world.device.Pause();
  run.world.device.Resume();
  run.PlayUntilAnswered();
  EXPECT_TRUE(NimboLogin::Instance()->isLoggedIn());
}

}  // namespace
}  // namespace ub
