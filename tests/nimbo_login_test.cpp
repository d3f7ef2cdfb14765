// Sign-in at start by the device id, told once per run; resume retries while signed out;
// the login-kind procedure; and that no session ticket reaches the log.
#include <gtest/gtest.h>

#include "online/backend_client.h"
#include "online/nimbo_login.h"
#include "scenes/online_objects.h"
#include "tests/scripted_backend.h"
#include "tests/world.h"

namespace ub {
namespace {

// Every result built here carries this text, which makes a leak into the log easy to search for.
constexpr const char* kTicket = "SECRET-TICKET-0123456789";

LoginResult Result(const std::string& player, bool withInfo = true) {
  LoginResult r;
  r.SessionTicket = kTicket;
  r.PlayerId = player;
  if (withInfo) r.InfoResultPayload = LoginInfoPayload{AccountRecord{player, 5, TitleInfoRecord{"Name-" + player, 5}}};
  return r;
}

// Counts the login-success and failure notifications it gets.
class Subscriber : public Component {
 public:
  int successes = 0, failures = 0;

 protected:
  // Subscribing happens in Start, not on creation, so a subscriber hears nothing until a frame has
  // run. The login object must exist by then, as Instance() is dereferenced.
  void Start() override {
    NimboLogin::Instance()->AddLoginSuccessListner(*this, &Subscriber::OnSuccess);
    NimboLogin::Instance()->AddLoginFailureListener(*this, &Subscriber::OnFailure);
  }

 private:
  void OnSuccess() { ++successes; }
  void OnFailure() { ++failures; }
};

class NimboLoginTest : public testing::Test {
 protected:
  // The device id is set before the online objects are made, because the start-up login sends it.
  // Clearing the log leaves out whatever the world's own set-up wrote.
  NimboLoginTest() {
    world.device.SetDeviceId("device-under-test");
    world.log.Clear();
    login = &CreateOnlineObjects(world.engine, client);
    subscriber = &world.Object("Subscriber").AddComponent<Subscriber>();
  }
  // Runs after each test of this fixture and of the one derived from it, so every login path
  // tested here is also checked for a logged ticket. The members are still alive in the destructor
  // body, so the log can be read.
  ~NimboLoginTest() override {
    for (const LogLine& line : world.log.Lines())
      EXPECT_EQ(line.text.find(kTicket), std::string::npos) << "a session ticket was logged: " << line.text;
  }

  // The order of these members matters: the backend takes the main queue of the world's engine and
  // the client takes the backend, so each must be constructed before the next and destroyed after
  // it.
  test::World world;
  test::ScriptedBackend backend{world.engine.mainQueue()};
  BackendClient client{backend};
  NimboLogin* login = nullptr;
  Subscriber* subscriber = nullptr;
};

TEST_F(NimboLoginTest, SignsInAtStartByTheDeviceIdAndTellsTheSubscribersOnce) {
  world.Frames(1);
  ASSERT_EQ(backend.logins.size(), 1u);
  const DeviceIdLoginRequest& request = *backend.logins[0].device;
  EXPECT_EQ(request.AndroidDeviceId, "device-under-test");
  EXPECT_TRUE(request.CreateAccount);
  EXPECT_EQ(request.TitleId, "unbroken");
  ASSERT_TRUE(request.InfoRequestParameters);
  EXPECT_TRUE(request.InfoRequestParameters->GetUserAccountInfo);
  // Sending the request does not sign in; the state changes once the backend has answered and a
  // frame has run.
  EXPECT_FALSE(login->isLoggedIn());

  backend.Succeed(0, Result("P1"));
  world.Frames(1);
  EXPECT_TRUE(login->isLoggedIn());
  EXPECT_EQ(subscriber->successes, 1);
  ASSERT_TRUE(login->userAccountInfo);
  EXPECT_EQ(login->userAccountInfo->TitleInfo->DisplayName, "Name-P1");
  EXPECT_TRUE(world.store.HasKey(NimboLogin::LAST_AUTH_TYPE_KEY));
  // The default -1 tells a missing key from a stored 0.
  EXPECT_EQ(world.store.GetInt(NimboLogin::LAST_AUTH_TYPE_KEY, -1), 0) << "the start-up path keeps the kind None";
  EXPECT_TRUE(world.log.Contains("NimboLogin: signed in, player id = P1"));
  EXPECT_TRUE(client.hasSession());

  // Later subscribers miss the login; the log names the mistake.
  Subscriber& late = world.Object("Late").AddComponent<Subscriber>();
  world.Frames(2);
  // The notification is not replayed for a subscriber that registers after the success.
  EXPECT_EQ(late.successes, 0);
  EXPECT_TRUE(world.log.ContainsError("added after the login succeeded"));
}

// The parameter decides which of the two pending logins is answered first: true for the start-up
// one, false for the one sent on resume.
class NimboLoginTwoAnswers : public NimboLoginTest, public testing::WithParamInterface<bool> {};

TEST_P(NimboLoginTwoAnswers, OfTwoSuccessesInARunOnlyTheFirstCounts) {
  const bool startUpFirst = GetParam();
  world.Frames(1);
  world.device.Pause();
  world.device.Resume();  // signed out still: a second attempt
  world.Frames(1);
  ASSERT_EQ(backend.loginCalls, 2);
  EXPECT_TRUE(world.log.ContainsError("Auth by deviceId when resume app and have internet"));
  // An answered login leaves the backend's pending list, so the indexes shift. If the resume login
  // at index 1 is answered first, the start-up login remains at index 0; if index 0 goes first,
  // the resume login moves down to it. Either way the second call uses 0.
  backend.Succeed(startUpFirst ? 0 : 1, Result("FIRST"));
  backend.Succeed(0, Result("SECOND"));
  world.Frames(1);
  EXPECT_EQ(subscriber->successes, 1);
  EXPECT_EQ(login->userAccountInfo->PlayerId, "FIRST");
}
INSTANTIATE_TEST_SUITE_P(EitherOrder, NimboLoginTwoAnswers, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "StartUpFirst" : "ResumeFirst";
                         });

TEST_F(NimboLoginTest, AFailureTellsTheFailureListenersAndTheNextResumeTriesAgain) {
  world.Frames(1);
  backend.Fail(0, {BackendErrorCode::ConnectionError, "no network"});
  world.Frames(1);
  EXPECT_FALSE(login->isLoggedIn());
  EXPECT_EQ(subscriber->failures, 1);
  EXPECT_EQ(subscriber->successes, 0);
  EXPECT_TRUE(world.log.ContainsError("login failed, error = ConnectionError (1)"));

  world.device.Pause();
  world.Frames(1);
  EXPECT_EQ(backend.loginCalls, 1) << "pausing starts no login";
  world.device.Resume();
  world.Frames(1);
  ASSERT_EQ(backend.loginCalls, 2);
  // Index 0 again, because the failed login is no longer pending; loginCalls keeps counting and
  // stands at 2.
  backend.Succeed(0, Result("P1", /*withInfo=*/false));
  world.Frames(1);
  EXPECT_TRUE(login->isLoggedIn());
  EXPECT_EQ(subscriber->successes, 1);
  EXPECT_FALSE(login->userAccountInfo) << "a result without info leaves the account empty";

  world.device.Pause();
  world.device.Resume();
  world.Frames(1);
  EXPECT_EQ(backend.loginCalls, 2) << "resuming while signed in starts no login";
}

TEST_F(NimboLoginTest, SubscribersMadeWithTheLoginHearABackendThatAnswersOnTheNextFrame) {
  // Set before the first frame, so the start-up login is answered one frame after it is sent. The
  // subscriber made with the login has to be registered by then, or the success would pass it by.
  backend.answerNextFrame = Result("P1");
  world.Frames(2);
  EXPECT_EQ(backend.loginCalls, 1);
  EXPECT_EQ(subscriber->successes, 1);
  EXPECT_FALSE(world.log.ContainsError("added after the login succeeded"));
}

TEST_F(NimboLoginTest, AccountInfoReplacesTheRecordOnlyOnSuccess) {
  world.Frames(1);
  backend.Succeed(0, Result("P1"));
  world.Frames(1);
  int told = 0;
  // `told` rises only when an account with the expected player id arrives, so an empty answer
  // would leave it at 0.
  login->RequestAccountInfo([&](const std::optional<AccountRecord>& info) { told += info && info->PlayerId == "P1"; });
  ASSERT_EQ(backend.accountCalls.size(), 1u);
  // The pair is copied out of the list, since clear() destroys the stored handlers and a reference
  // to them would dangle.
  auto [ok, fail] = backend.accountCalls.front();
  backend.accountCalls.clear();
  ok({AccountRecord{"P1", 5, TitleInfoRecord{"Renamed", 5}}});
  EXPECT_EQ(told, 1);
  EXPECT_EQ(login->userAccountInfo->TitleInfo->DisplayName, "Renamed");
  EXPECT_TRUE(world.log.ContainsError(R"(NimboLogin: Get account info: {"Created":5,"PlayerId":"P1")"));

  login->RequestAccountInfo([&](const std::optional<AccountRecord>&) { ++told; });
  // The second handler of the pair reports failure. This callback would count any call, so `told`
  // staying at 1 shows that it is not called on an error, and the name from the earlier answer
  // stays.
  backend.accountCalls.front().second({BackendErrorCode::NotLoggedIn, "expired"});
  EXPECT_EQ(told, 1);
  EXPECT_EQ(login->userAccountInfo->TitleInfo->DisplayName, "Renamed");
  EXPECT_TRUE(world.log.ContainsError("NimboLogin: Get account info error: "));
}

// The path depends on the kind saved in the store, which DecideAuthType reads each time. The test
// writes that key, calls the steps by hand and watches which logins go out, so its stages build on
// each other and must keep their order.
TEST_F(NimboLoginTest, TheLoginKindProcedure) {
  world.Frames(1);
  backend.logins.clear();  // the start-up login stays unanswered
  // The start-up login has already been counted, so later checks compare with this number instead
  // of 0.
  const int startUp = backend.loginCalls;

  world.store.SetInt(NimboLogin::LAST_AUTH_TYPE_KEY, int(AuthType::Service));
  login->DecideAuthType();
  EXPECT_EQ(backend.loginCalls, startUp) << "saved Service without a custom id waits for the platform service";
  EXPECT_EQ(login->curAuthType, AuthType::Service);
  login->OnLoginFailure({BackendErrorCode::ServiceUnavailable, "down"});
  EXPECT_EQ(backend.loginCalls, startUp) << "no fallback with a saved Service";
  world.Frames(1);
  EXPECT_EQ(subscriber->failures, 1);

  // With a saved Service and a custom id, the next DecideAuthType sends a login at once. That
  // login does not ask for a new account, unlike the one by device id.
  login->SaveCustomId("custom-7");
  EXPECT_TRUE(login->IsExistCustomId());
  login->DecideAuthType();
  ASSERT_EQ(backend.logins.size(), 1u);
  ASSERT_TRUE(backend.logins[0].custom);
  EXPECT_EQ(backend.logins[0].custom->CustomId, "custom-7");
  EXPECT_FALSE(backend.logins[0].custom->CreateAccount);
  backend.logins.clear();

  // Saved None: the platform service's first result decides; a failed Service login then
  // falls back to the device id.
  world.store.SetInt(NimboLogin::LAST_AUTH_TYPE_KEY, int(AuthType::None));
  // The custom id is still saved, but with None it is not used: no login goes out here, and the
  // kind stays open until the platform service reports.
  login->DecideAuthType();
  login->OnSocialFirstAuthResult(true);
  EXPECT_EQ(login->curAuthType, AuthType::Service);
  EXPECT_TRUE(backend.logins.empty()) << "the device-id half has no platform-service login";
  // The same failure as before, with Service as the current kind both times. The saved kind makes
  // the difference: None allows the fallback to the device id, Service did not.
  login->OnLoginFailure({BackendErrorCode::ServiceUnavailable, "down"});
  EXPECT_EQ(login->curAuthType, AuthType::DeviceId);
  ASSERT_EQ(backend.logins.size(), 1u);
  EXPECT_TRUE(backend.logins[0].device);
  EXPECT_TRUE(world.log.ContainsError("NimboLogin: on social first auth result, success = True"));

  // A success after the fallback saves DeviceId, whereas the plain start-up login leaves None in
  // the store.
  backend.Succeed(0, Result("P1"));
  world.Frames(1);
  EXPECT_EQ(world.store.GetInt(NimboLogin::LAST_AUTH_TYPE_KEY, -1), int(AuthType::DeviceId));
}

}  // namespace
}  // namespace ub
