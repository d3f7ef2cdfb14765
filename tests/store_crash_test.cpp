#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/sqlite_store.h"
#include "player/data_manager.h"
#include "player/user_data_json.h"
#include "tests/crash_writer/crash_record.h"
#include "tests/temp_folder.h"

namespace ub {
namespace {

constexpr int kKills = 100;

// The crash writer on `file`, its stdout on a pipe.
struct Writer {
  Writer(const std::string& file) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execl(UB_CRASH_WRITER, UB_CRASH_WRITER, file.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    out = fds[0];
  }
  // The counter of the first save it reports; 0 if it died first.
  int FirstAck() {
    int n = 0;
    if (read(out, &n, sizeof n) != sizeof n) return 0;
    last = n;
    ++acks;
    return n;
  }
  // Kills it and reads every save it reported; true when SIGKILL is what ended it.
  bool Kill() {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    int n = 0;
    while (read(out, &n, sizeof n) == sizeof n) {
      last = n;
      ++acks;
    }
    close(out);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  pid_t pid = -1;
  int out = -1;
  int last = 0;  // the counter of the last save it reported
  int acks = 0;
};

TEST(StoreCrashTest, AKilledSaveLeavesTheLastWholeRecord) {
  test::TempFolder folder("ub-crash");
  const std::string file = (folder.Path() / "store.db").string();
  {
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(file);
    store->SetString(DataManager::USER_DATA_KEY, WriteUserData(test::CrashRecord(0)));
    store->SetInt(test::kCrashCounterKey, 0);
    ASSERT_TRUE(store->Save());
  }
  const unsigned seed = std::random_device{}();
  RecordProperty("seed", std::to_string(seed));
  std::mt19937 random(seed);
  const auto start = std::chrono::steady_clock::now();
  int saved = 0, acks = 0, checked = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
    Writer writer(file);
    ASSERT_GT(writer.pid, 0);
    // Half the kills land anywhere, start-up and recovery included; half inside the loop.
    const bool inLoop = round % 2 == 1;
    if (inLoop) writer.FirstAck();
    const int maxWait = inLoop ? 40000 : 20000;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxWait)(random)));
    ASSERT_TRUE(writer.Kill()) << "the writer stopped by itself";
    const int acked = writer.acks > 0 ? writer.last : saved;
    acks += writer.acks;

    std::unique_ptr<SqliteStore> store = SqliteStore::Open(file);
    ASSERT_TRUE(store);
    const std::string text = store->GetString(DataManager::USER_DATA_KEY);
    ASSERT_FALSE(text.empty());
    UserDataReading reading = ReadUserData(text);
    ASSERT_TRUE(reading.readable) << text;
    EXPECT_TRUE(reading.repairs.empty()) << text;
    const int n = reading.userData.coin;
    EXPECT_EQ(reading.userData, test::CrashRecord(n)) << text;
    EXPECT_EQ(store->GetInt(test::kCrashCounterKey), n) << "both keys of one save";
    // Every reported save is there; the one under way when killed may be too.
    EXPECT_GE(n, acked);
    EXPECT_LE(n, acked + 1);
    saved = n;
    ++checked;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("store crash test: %d kills, %d records checked, %d saves reported, %.2f s\n", kKills, checked, acks,
              seconds);
  EXPECT_GT(acks, 0);
}

}  // namespace
}  // namespace ub
