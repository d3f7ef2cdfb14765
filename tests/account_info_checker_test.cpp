// The name checker after sign-in: posts the platform user's name once the platform game
// service has signed in, only when the account has none; and the dialog it opens once per
// installation unless forced.
#include <gtest/gtest.h>

#include "online/backend_client.h"
#include "online/nimbo_account_info_checker.h"
#include "online/nimbo_login.h"
#include "scenes/online_objects.h"
#include "tests/board_script_backend.h"
#include "tests/world.h"

namespace ub {
namespace {

// Authenticate drops its callback, so a sign-in shows only through LocalUserAuthenticated, once a
// test sets signedIn.
class FakeGameService : public GameService {
 public:
  bool signedIn = false;
  bool LocalUserAuthenticated() const override { return signedIn; }
  std::string LocalUserName() const override { return "Platform Pat"; }
  void Authenticate(std::function<void(bool)>) override {}
  void ReportScore(int64_t, const std::string&, std::function<void(bool)>) override {}
  void ShowLeaderboardUI() override {}
};

class AccountInfoCheckerTest : public testing::Test {
 protected:
  AccountInfoCheckerTest() {
    CreateOnlineObjects(world.engine, client);
    checker = world.engine.FindRoot("NimboLeaderboard")->GetComponent<NimboAccountInfoChecker>();
    // Set before the first frame runs, so the checker finds the fake from its first update on.
    checker->gameService = [this] { return &service; };
    world.Frames(1);
  }
  // Answers the first login request with an account whose title info is the given one, then runs a
  // frame so that the answer reaches the objects waiting for it.
  void SignIn(std::optional<TitleInfoRecord> title) {
    LoginResult login;
    login.SessionTicket = "ticket";
    login.PlayerId = "P1";
    login.InfoResultPayload = LoginInfoPayload{AccountRecord{"P1", 1, title}};
    backend.Succeed(0, login);
    world.Frames(1);
  }

  // The order matters: the backend takes the world's main queue and the client takes the backend,
  // so each must exist before the next and outlive it.
  test::World world;
  test::BoardScriptBackend backend{world.engine.mainQueue()};
  BackendClient client{backend};
  FakeGameService service;
  NimboAccountInfoChecker* checker = nullptr;
};

TEST_F(AccountInfoCheckerTest, WithoutANameWaitsForThePlatformSignInAndPostsItsName) {
  // The title record is there but its name is empty, which counts as having no name, so the
  // checker goes on to ask for the account.
  SignIn(TitleInfoRecord{"", 1});
  ASSERT_EQ(backend.accountCalls.size(), 1u);
  auto [ok, fail] = backend.accountCalls[0];
  // This answer has no title record at all, the other form of an account without a name.
  world.engine.mainQueue().Post([ok = ok] { ok(AccountInfoResult{AccountRecord{"P1", 1, std::nullopt}}); });
  world.Frames(120);
  EXPECT_TRUE(backend.names.empty()) << "posted before the platform signed in";
  service.signedIn = true;
  // At 60 frames a second this is a little over one second, which must be enough for the waiting
  // routine to notice the sign-in.
  world.Frames(70);
  ASSERT_EQ(backend.names.size(), 1u);
  EXPECT_EQ(backend.names[0].request.DisplayName, "Platform Pat");
  world.Frames(120);
  EXPECT_EQ(backend.names.size(), 1u) << "the routine went on after posting";
}

TEST_F(AccountInfoCheckerTest, ANamedAccountIsLeftAlone) {
  // With a name in the login answer the account is not even asked for, although the platform is
  // signed in as well.
  SignIn(TitleInfoRecord{"Ann", 1});
  service.signedIn = true;
  world.Frames(70);
  EXPECT_TRUE(backend.accountCalls.empty());
  EXPECT_TRUE(backend.names.empty());
}

TEST_F(AccountInfoCheckerTest, TheDialogOpensOncePerInstallationUnlessForced) {
  int made = 0;
  // The dialog is handed over inactive, so being active later proves that the checker opened it.
  // The counter shows how often the factory ran.
  checker->typeNameUIPrefabs = [&]() -> NimboTypeNameUI* {
    ++made;
    GameObject& o = world.UIObject("TypeNameUI");
    o.SetActive(false);
    return &o.AddComponent<NimboTypeNameUI>();
  };
  checker->OpenTypeNameUI(false);
  ASSERT_TRUE(checker->typeNameUI);
  EXPECT_TRUE(checker->typeNameUI->gameObject().activeSelf());
  // This stored mark is what makes the later unforced call do nothing; the forced call opens the
  // dialog in spite of it.
  EXPECT_EQ(world.store.GetInt(NimboAccountInfoChecker::CHECKED_KEY, 0), 1);
  checker->typeNameUI->OnCancelPress();
  checker->OpenTypeNameUI(false);
  EXPECT_FALSE(checker->typeNameUI->gameObject().activeSelf());
  checker->OpenTypeNameUI(true);
  EXPECT_TRUE(checker->typeNameUI->gameObject().activeSelf());
  EXPECT_EQ(made, 1) << "the dialog is made once and reused";
}

}  // namespace
}  // namespace ub
