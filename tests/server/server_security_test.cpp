// What a modified client or a stranger can try against the server: calls without a live
// session or with another's, text built to break SQL, oversized bodies and fields, scores
// above what was played, strokes that do not solve their shape, and floods.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>

#include "core/hint_calculator.h"
#include "core/pack_asset_reader.h"
#include "services/backend_wire.h"
#include "tests/backend_harness.h"
#include "tests/server/served_backend.h"

namespace ub {
namespace {

using test::Await;
using Code = BackendErrorCode;

// A shipped shape and a stroke that solves it, found with the game's own hint search.
struct Solved {
  ShapeData shape;
  std::vector<int> stroke;
};
// Takes the first shapes of the pack for which the search finds a stroke. It may return fewer than
// count, or none if the pack cannot be read, so callers check the size.
std::vector<Solved> SolvedShapes(int count) {
  std::ifstream in(std::string(UB_ASSET_DIR) + "/levels/pack_1.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  PackAssetReading reading = ReadPackAsset(text.str(), "pack_1.json");
  std::vector<Solved> out;
  for (ShapeData& shape : reading.pack.shapeDatas) {
    // Complete sends the pack id it finds in the shape, so it is filled in here.
    shape.packId = reading.pack.packId;
    HintCalculator hints;
    hints.SetupShape(shape);
    std::vector<int> stroke;
    // The empty chain means that nothing is drawn yet, so the stroke covers the shape from its
    // first point.
    if (hints.CanGoByChain({}, stroke)) out.push_back({shape, stroke});
    if (int(out.size()) == count) break;
  }
  return out;
}

// Each test runs against its own server, with a clock the test moves by hand and a low call limit.
// The game's client makes the well-formed calls, and Raw sends what that client would not.
class ServerSecurity : public testing::Test {
 protected:
  void SetUp() override {
    BackendServerSettings settings;
    // The server's threads read the clock while the test may change it, hence the atomic.
    settings.clockMs = [this] { return now.load(); };
    settings.callsPerSecond = 5;
    // A burst of 40 leaves room for the handful of calls the other tests make, and the flood
    // test's 80 go well past it.
    settings.callBurst = 40;
    std::unique_ptr<BackendServer> started = test::StartServer(settings);
    ASSERT_TRUE(started);
    // The backend takes ownership of the server below, so a plain pointer is kept for the port.
    server = started.get();
    backend = std::make_unique<test::ServedBackend>(queue, std::move(started));
    http = std::make_unique<httplib::Client>("127.0.0.1", server->port());
  }
  void TearDown() override {
    // The raw client goes first, because its connection could hold up the server, which stops when
    // the backend is destroyed.
    http.reset();
    backend.reset();
  }

  // Logs in and creates the account if the device is new. A failed login fails the test and gives
  // "".
  std::string Session(const std::string& device) {
    auto login = Await<LoginResult>(queue, [&](auto ok, auto fail) {
      backend->LoginWithDeviceId({"", device, true, std::nullopt}, ok, fail);
    });
    EXPECT_TRUE(login.result) << (login.error ? login.error->ErrorMessage : "");
    return login.result ? login.result->SessionTicket : "";
  }
  test::Outcome<UserDataResult> Read(const std::string& session) {
    return Await<UserDataResult>(queue, [&](auto ok, auto fail) { backend->GetUserData(session, {}, ok, fail); });
  }
  test::Outcome<StatisticsUpdateResult> Post(const std::string& session, int score) {
    return Await<StatisticsUpdateResult>(queue, [&](auto ok, auto fail) {
      backend->UpdatePlayerStatistics(session, {{{"score", score}, {"score_daily", score}}}, ok, fail);
    });
  }
  // The request names the shape by its ids and carries no edges, so the server has to judge the
  // stroke by its own copy of the shape.
  test::Outcome<ShapeCompletionResult> Complete(const std::string& session, const ShapeData& shape,
                                                std::vector<int> stroke) {
    return Await<ShapeCompletionResult>(queue, [&](auto ok, auto fail) {
      backend->ReportShapeCompletion(session, {shape.packId, shape.shapeId, std::move(stroke)}, ok, fail);
    });
  }
  // A raw call, as any program could make it.
  std::pair<int, BackendError> Raw(const std::string& call, const std::string& session, const std::string& body) {
    // An empty session leaves the header out altogether, which is how a call without a ticket is
    // made.
    httplib::Headers headers;
    if (!session.empty()) headers.emplace(kSessionHeader, session);
    httplib::Result r = http->Post(CallPath(call), headers, body, "application/json");
    // Status 0 stands for no answer at all. A body that is not an error, such as a successful
    // result, gives a default BackendError, so the code has meaning only beside a failed status.
    if (!r) return {0, {}};
    return {r->status, wire::ReadWire<BackendError>(r->body).value_or(BackendError{})};
  }

  std::atomic<int64_t> now{1'700'000'000'000};
  MainQueue queue;
  BackendServer* server = nullptr;
  std::unique_ptr<test::ServedBackend> backend;
  std::unique_ptr<httplib::Client> http;
};

TEST_F(ServerSecurity, OnlyALiveSessionOfTheSamePlayerActs) {
  const std::string a = Session("device-a"), b = Session("device-b");
  ASSERT_TRUE(Await<UserDataUpdateResult>(queue, [&](auto ok, auto fail) {
                backend->UpdateUserData(a, {{{"secret", "of a"}}}, ok, fail);
              }).result);
  EXPECT_TRUE(Read(b).result->Data.empty()) << "b's session sees only b's records";
  // No ticket, a made-up one, one of the right form that was never issued, an oversized one.
  for (const std::string& forged : {std::string(), std::string("x"), std::string(64, 'a'), std::string(200, 'a'),
                                    a.substr(0, 63), a + "0"}) {
    // The last two tickets are a's real one, cut by a character and with one added: a ticket has
    // to match as a whole.
    const auto [status, error] = Raw("GetUserData", forged, "{}");
    EXPECT_EQ(status, 401) << forged.size();
    EXPECT_EQ(error.code, Code::NotLoggedIn);
  }
  // The clock has stood still since the login, so the session is now exactly as old as its
  // lifetime, and that age already counts as expired.
  now += kSessionLifetimeMs;
  EXPECT_EQ(Read(a).code(), Code::NotLoggedIn) << "sessions expire";
}

TEST_F(ServerSecurity, TextMadeToBreakSqlIsStoredAsText) {
  // The quote and bracket would close a value in a statement put together from text. The string
  // serves as device id and as stored value, and the key has a quote of its own.
  const std::string tricky = "x'); DROP TABLE accounts;--";
  const std::string s = Session(tricky);
  ASSERT_FALSE(s.empty());
  ASSERT_TRUE(Await<UserDataUpdateResult>(queue, [&](auto ok, auto fail) {
                backend->UpdateUserData(s, {{{"k' OR '1'='1", tricky}}}, ok, fail);
              }).result);
  EXPECT_EQ(Read(s).result->Data.at("k' OR '1'='1").Value, tricky);
  auto named = Await<DisplayNameResult>(
      queue, [&](auto ok, auto fail) { backend->UpdateDisplayName(s, {"';DROP TABLE stat_values"}, ok, fail); });
  ASSERT_TRUE(named.result);
  EXPECT_EQ(named.result->DisplayName, "';DROP TABLE stat_values");
  // A new login needs the accounts table and the read needs the data table, so this fails if
  // either was dropped. The empty result shows that the odd key did not widen the search to other
  // players.
  EXPECT_TRUE(Read(Session("another-device")).result->Data.empty()) << "the tables are whole and apart";
}

TEST_F(ServerSecurity, OversizedAndMalformedRequestsAreRefused) {
  const std::string s = Session("device-a");
  // One byte over the limit. The status shows that the size is refused before the blanks are
  // looked at as JSON.
  EXPECT_EQ(Raw("UpdateUserData", s, std::string(kMaxRequestBytes + 1, ' ')).first, 413);
  EXPECT_EQ(Raw("UpdateUserData", s, "{\"Data\": [").second.code, Code::InvalidRequest);
  // Sound JSON of the wrong shape: a number where a string belongs must be refused, not converted.
  EXPECT_EQ(Raw("UpdateUserData", s, "{\"Data\": {\"k\": 5}}").second.code, Code::InvalidRequest);
  EXPECT_EQ(Raw("DropTables", s, "{}").first, 404);
  std::string manyKeys = "{\"Keys\": [";
  // Builds k0 to k100, 101 keys, with a comma before each one but the first.
  for (int i = 0; i < 101; ++i) manyKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\"";
  EXPECT_EQ(Raw("GetUserData", s, manyKeys + "]}").second.code, Code::InvalidRequest);
  // The request is well formed and its key of 65 characters is what is too long, so the code
  // differs from the malformed ones above.
  EXPECT_EQ(Raw("UpdateUserData", s, "{\"Data\": {\"" + std::string(65, 'k') + "\": \"v\"}}").second.code,
            Code::DataTooLarge);
  EXPECT_EQ(Raw("LoginWithDeviceId", "", "{\"AndroidDeviceId\": \"" + std::string(101, 'd') + "\", \"CreateAccount\": true}")
                .second.code,
            Code::InvalidRequest);
}

TEST_F(ServerSecurity, ScoresAboveTheShapesSolvedWithACheckedStrokeAreRefused) {
  // Two shapes are needed: the second lends a stroke that is wrong for the first, and later raises
  // the count to 2.
  const std::vector<Solved> solved = SolvedShapes(2);
  ASSERT_EQ(solved.size(), 2u);
  const std::string s = Session("device-a");
  EXPECT_EQ(Post(s, 1).code(), Code::ScoreNotVerified) << "nothing played yet";

  std::vector<int> wrong = solved[0].stroke;
  wrong.pop_back();  // one pass short
  EXPECT_EQ(Complete(s, solved[0].shape, wrong).code(), Code::StrokeNotSolved);
  EXPECT_EQ(Complete(s, solved[0].shape, solved[1].stroke).code(), Code::StrokeNotSolved) << "another shape's stroke";
  // This stroke never leaves its first point, so it draws nothing.
  EXPECT_EQ(Complete(s, solved[0].shape, {0, 0, 0}).code(), Code::StrokeNotSolved);
  // A copy with an id the pack does not have. There is no shape to hold the stroke against, so the
  // request is invalid rather than the stroke unsolved.
  ShapeData unknown = solved[0].shape;
  unknown.shapeId = 999'999;
  EXPECT_EQ(Complete(s, unknown, solved[0].stroke).code(), Code::InvalidRequest);

  auto first = Complete(s, solved[0].shape, solved[0].stroke);
  ASSERT_TRUE(first.result);
  // A count of 1 also shows that the refused attempts above added nothing.
  EXPECT_EQ(first.result->VerifiedShapes, 1);
  EXPECT_EQ(Complete(s, solved[0].shape, solved[0].stroke).result->VerifiedShapes, 1) << "a shape counts once";
  EXPECT_TRUE(Post(s, 1).result);
  // The verified count is the ceiling: with one shape solved a score of 1 passes and 2 does not,
  // until the second shape is reported.
  EXPECT_EQ(Post(s, 2).code(), Code::ScoreNotVerified);
  EXPECT_EQ(Complete(s, solved[1].shape, solved[1].stroke).result->VerifiedShapes, 2);
  EXPECT_TRUE(Post(s, 2).result) << "an honest client never sees the error";
}

TEST_F(ServerSecurity, AFloodIsTurnedAwayClearlyWhileOthersAreServed) {
  const std::string flooder = Session("device-a");
  int refused = 0, served = 0;
  // By the settings, 80 calls meet a burst of 40 and 5 more a second. Even two seconds of refill
  // would let about 50 through and leave 30 refused, which is the bound checked below.
  for (int i = 0; i < 80; ++i) {
    const auto [status, error] = Raw("GetUserData", flooder, "{}");
    // Other statuses count on neither side, so unexpected failures pull the totals below their
    // bounds.
    if (status == 429) {
      ++refused;
      EXPECT_EQ(error.code, Code::TooManyRequests);
      EXPECT_FALSE(error.ErrorMessage.empty());
    } else if (status == 200) {
      ++served;
    }
  }
  EXPECT_GE(served, 30) << "the burst is served";
  EXPECT_GE(refused, 30) << "the rest is refused at once";
  // The limit is kept per player: device-b can log in and read while device-a has used up its
  // share.
  EXPECT_TRUE(Read(Session("device-b")).result) << "another player is still served";
}

}  // namespace
}  // namespace ub
