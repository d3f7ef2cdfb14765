// What the embedded backend adds to the contract: its file in the data folder, the title
// data files it is seeded from, and the switches that play a slow or broken network.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "services/backend_database.h"
#include "services/embedded_backend.h"
#include "services/title_data_files.h"
#include "tests/backend_harness.h"
#include "tests/temp_folder.h"

namespace ub {
namespace {

namespace fs = std::filesystem;
using test::Await;
using test::Outcome;

// Binary mode keeps the bytes exactly as given, which the damaged-file tests compare later. The
// temporary stream closes at the end of the statement, so the file is complete when the function
// returns.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
// Reads raw bytes up to the end of the file, including zero bytes and white space; a file that
// cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One run of the game: a queue and a backend whose records live in backend.db in the given folder.
// The fixed time text ends up in the name of a file that is moved aside, so tests can predict that
// name. The queue is declared before the backend and is therefore destroyed after it.
struct Game {
  explicit Game(const fs::path& folder, const fs::path& titleData = {}) {
    backend = EmbeddedBackend::OpenForGame(queue, folder / "backend.db", titleData, "20260101-120000");
  }
  Outcome<LoginResult> Login(const std::string& device) {
    return Await<LoginResult>(queue, [&](auto ok, auto fail) {
      backend->LoginWithDeviceId({"", device, true, LoginInfoRequest{true}}, ok, fail);
    });
  }
  MainQueue queue;
  std::unique_ptr<EmbeddedBackend> backend;
};

TEST(EmbeddedBackendTest, KeepsItsRecordsInItsFileAcrossRuns) {
  test::TempFolder folder("backend");
  std::string player, session;
  {
    // The inner scope closes the first backend before the second opens the same file, which stands
    // for quitting and starting the game again.
    Game first(folder.Path());
    Outcome<LoginResult> login = first.Login("device-1");
    ASSERT_TRUE(login.result);
    player = login.result->PlayerId, session = login.result->SessionTicket;
    ASSERT_TRUE(Await<UserDataUpdateResult>(first.queue, [&](auto ok, auto fail) {
                  first.backend->UpdateUserData(session, {{{"userPlayData", "kept"}}}, ok, fail);
                }).result);
  }
  Game second(folder.Path());
  Outcome<LoginResult> login = second.Login("device-1");
  ASSERT_TRUE(login.result);
  EXPECT_EQ(login.result->PlayerId, player);
  EXPECT_FALSE(login.result->NewlyCreated);
  // The account survives in the file but the session does not: the ticket from the first run is
  // refused even though the same player has just logged in again.
  EXPECT_EQ(Await<UserDataResult>(second.queue, [&](auto ok, auto fail) {
              second.backend->GetUserData(session, {}, ok, fail);
            }).code(),
            BackendErrorCode::NotLoggedIn)
      << "sessions end with the process";
  std::string error;
  std::optional<StoredAccount> stored = ReadAccountOfDevice(folder.Path() / "backend.db", "device-1", &error);
  ASSERT_TRUE(stored) << error;
  EXPECT_EQ(stored->playerId, player);
  // An unknown device gives an empty result rather than a new account.
  EXPECT_FALSE(ReadAccountOfDevice(folder.Path() / "backend.db", "device-2", &error));
}

TEST(EmbeddedBackendTest, ADamagedFileIsMovedAsideAndANewOneStarted) {
  test::TempFolder folder("backend");
  // The first content is plain text. The second has the 16-byte header that SQLite expects,
  // followed by junk, so looking at the header alone would not reveal the damage. The zero byte is
  // added separately because a string built from a literal stops at the first one.
  for (const std::string& content : {std::string("not a database at all"),
                                     std::string("SQLite format 3") + std::string(1, '\0') + std::string(200, 'x')}) {
    // The capture must exist before the game opens, since the message is logged during opening.
    LogCapture log;
    WriteFile(folder.Path() / "backend.db", content);
    Game game(folder.Path());
    ASSERT_TRUE(game.backend);
    EXPECT_TRUE(game.Login("device-1").result);
    EXPECT_EQ(ReadFile(folder.Path() / "backend.db.damaged-20260101-120000"), content);
    EXPECT_TRUE(log.ContainsError("is damaged; it is kept as"));
    // Both rounds use the same time text, so the file kept by the first round has to go before the
    // second checks the same name.
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
  }
}

TEST(EmbeddedBackendTest, AFileOfAnotherFormIsKeptAsideUnchanged) {
  test::TempFolder folder("backend");
  const fs::path file = folder.Path() / "backend.db";
  {
    // Creates a well-formed database and closes it at the end of the scope, so the trigger below
    // is the only thing that sets it apart from a normal file.
    auto database = BackendDatabase::Open(file, 0);
    ASSERT_TRUE(database);
  }
  // A trigger could refuse or twist every call, so the file counts as damaged.
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TRIGGER t BEFORE INSERT ON accounts BEGIN SELECT RAISE(ABORT, 'no'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  // Taken after the raw connection is closed and before the game opens the file, so any byte
  // changed while it is checked and moved would show.
  const std::string before = ReadFile(file);
  Game game(folder.Path());
  // The trigger aborts inserts into accounts, so a first login can succeed only in a newly started
  // database.
  EXPECT_TRUE(game.Login("device-1").result);
  EXPECT_EQ(ReadFile(folder.Path() / "backend.db.damaged-20260101-120000"), before);
}

TEST(EmbeddedBackendTest, SwitchesFailCallsAsANetworkWould) {
  test::TempFolder folder("backend");
  Game game(folder.Path());
  const std::string session = game.Login("device-1").result->SessionTicket;
  auto titleData = [&] {
    return Await<TitleDataResult>(game.queue,
                                  [&](auto ok, auto fail) { game.backend->GetTitleData(session, {}, ok, fail); })
        .code();
  };
  auto login = [&] { return game.Login("device-1").code(); };
  using Code = BackendErrorCode;

  game.backend->SetOffline(true);
  EXPECT_EQ(titleData(), Code::ConnectionError);
  EXPECT_EQ(login(), Code::ConnectionError);
  game.backend->SetOffline(false);
  // The same ticket works again, so going offline fails the calls but does not end the session.
  EXPECT_EQ(titleData(), Code::None);

  game.backend->SetFailingCall("GetTitleData");
  EXPECT_EQ(titleData(), Code::ServiceUnavailable);
  EXPECT_EQ(login(), Code::None) << "only the named call fails";
  // Clears the named failure, so that the next check depends on the switch for every call alone.
  game.backend->ClearFailures();
  game.backend->SetFailEveryCall(true);
  EXPECT_EQ(login(), Code::ServiceUnavailable);
  game.backend->ClearFailures();

  game.backend->SetFailureShare(0.5, 7);
  int failed = 0;
  // Each failed call adds 1. Half of 40 calls is 20, and the wide limits of 5 and 35 accept an
  // uneven spread while still ruling out a switch that fails nearly nothing or nearly everything.
  for (int i = 0; i < 40; ++i) failed += titleData() != Code::None;
  EXPECT_GT(failed, 5);
  EXPECT_LT(failed, 35);
  game.backend->ClearFailures();
  EXPECT_EQ(titleData(), Code::None);
}

TEST(EmbeddedBackendTest, ALatencyHoldsTheAnswerBackWithoutHoldingTheCaller) {
  test::TempFolder folder("backend");
  Game game(folder.Path());
  // Ten minutes is far longer than the test may run, so an answer that arrives, or a call or close
  // that waits for it, would be noticed.
  game.backend->SetLatencySeconds(600);
  bool answered = false;
  // Success and failure set the same flag, because neither may arrive early, nor after the backend
  // is gone.
  game.backend->LoginWithDeviceId({"", "device-1", true, {}}, [&](const LoginResult&) { answered = true; },
                                  [&](const BackendError&) { answered = true; });
  game.queue.Drain();
  EXPECT_FALSE(answered);
  game.backend.reset();  // closing drops the call still waiting
  game.queue.Drain();
  EXPECT_FALSE(answered);
}

TEST(TitleDataFilesTest, EachReadableFileIsOneKey) {
  test::TempFolder folder("title-data");
  const fs::path dir = folder.Path();
  WriteFile(dir / "Ads_master_data_v2.json", "{ \"android\": { \"versionEnable\": [] } }\n");
  WriteFile(dir / "EMPTY_STRING.json", "\"\"");
  WriteFile(dir / "BLANK.json", " \n");
  WriteFile(dir / "TEXT.json", "\"plain text\"");
  WriteFile(dir / "BROKEN.json", "{ \"android\": ");
  WriteFile(dir / "bad name!.json", "{}");
  WriteFile(dir / "notes.txt", "{}");
  LogCapture log;
  const std::map<std::string, std::string> data = LoadTitleDataFolder(dir);
  // JSON is stored without its spacing, and a JSON string as its bare text, so TEXT loses its
  // quotes. A file of white space still gives its key. The broken file and the bad name are
  // reported and left out, and notes.txt is not taken since it does not end in .json.
  EXPECT_EQ(data, (std::map<std::string, std::string>{{"Ads_master_data_v2", R"({"android":{"versionEnable":[]}})"},
                                                      {"BLANK", ""},
                                                      {"EMPTY_STRING", ""},
                                                      {"TEXT", "plain text"}}));
  EXPECT_TRUE(log.ContainsError("BROKEN.json is left out: not JSON"));
  EXPECT_TRUE(log.ContainsError("is left out: its name is not a key"));
  // A folder that does not exist gives an empty map instead of an exception.
  EXPECT_TRUE(LoadTitleDataFolder(dir / "missing").empty());
}

TEST(TitleDataFilesTest, TheShippedFilesAreAllServed) {
  LogCapture log;
  const std::map<std::string, std::string> data = LoadTitleDataFolder(fs::path(UB_ASSET_DIR) / "backend");
  EXPECT_TRUE(data.contains("Ads_master_data_v2"));
  EXPECT_TRUE(data.contains("CROSS_PR_MASTER_DATA_KEY"));
  // The messages for broken JSON and for a bad name both contain these words, so one check covers
  // both reasons for dropping a shipped file.
  EXPECT_FALSE(log.ContainsError("left out"));
}

}  // namespace
}  // namespace ub
