// The server under load through faults: PostgreSQL stopped and started again, and the
// server itself killed with SIGKILL and started again. Calls fail clearly meanwhile, work
// again after, and every write the server acknowledged is still there.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "services/backend_wire.h"
#include "tests/server/pg_cluster.h"
#include "tests/server/served_backend.h"

namespace ub {
namespace {

using namespace std::chrono_literals;

// Binding to port 0 lets the system choose, and getsockname tells which port it chose; 0 comes
// back if either fails. The tests need a fixed number because the server has to return on the port
// the writers already use.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  close(s);
  return port;
}

// unbroken-backend as its own process.
class ServerProcess {
 public:
  ServerProcess(std::string database, int port) : database_(std::move(database)), port_(port) {}
  ~ServerProcess() { Kill(SIGKILL); }

  bool Start() {
    // The child turns into the server. execl returns only when it fails, and _exit then ends the
    // child without running the exit handlers it inherited from the test process.
    pid_ = fork();
    if (pid_ == 0) {
      const std::string port = std::to_string(port_);
      execl(UB_BACKEND_SERVER, UB_BACKEND_SERVER, "--database", database_.c_str(), "--port", port.c_str(), "--assets",
            UB_ASSET_DIR, static_cast<char*>(nullptr));
      _exit(127);
    }
    httplib::Client probe("127.0.0.1", port_);
    probe.set_connection_timeout(200ms);
    // Asks for /health until it answers 200, for up to 15 seconds, so true means the server is
    // serving and not merely launched. After false the pid is kept, and the destructor can still
    // end the process.
    for (auto giveUp = std::chrono::steady_clock::now() + 15s; std::chrono::steady_clock::now() < giveUp;) {
      if (auto r = probe.Get("/health"); r && r->status == 200) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  void Kill(int signal) {
    // The guard matters: kill with a pid of -1 would signal every process this user may signal. It
    // also makes a second Kill harmless.
    if (pid_ <= 0) return;
    kill(pid_, signal);
    // Waiting reaps the child and makes sure it is gone, with its port given up, before Start is
    // called again.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  std::string database_;
  int port_;
  pid_t pid_ = -1;
};

// Players writing a new key after another, each remembering what the server acknowledged.
class Writers {
 public:
  // The threads start in the constructor's body, when the members they use have been initialised.
  Writers(int port, int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this, port, i] { Write(port, "writer-" + std::to_string(i)); });
  }
  ~Writers() { Stop(); }
  // May be called twice, by the test and by the destructor, since joined threads are skipped. Once
  // it returns no writer is running, and acked can be read without the lock.
  void Stop() {
    stop_ = true;
    for (std::thread& t : threads_)
      if (t.joinable()) t.join();
  }
  int acknowledged() const { return acknowledged_; }
  int refused(BackendErrorCode code) {
    // Looking up a code not seen yet adds it with 0, which changes the map, so even this read
    // needs the lock.
    std::lock_guard lock(mutex_);
    return failures_[code];
  }
  // player device id -> keys acknowledged
  std::map<std::string, std::vector<std::string>> acked;

 private:
  void Write(int port, const std::string& device) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(500ms);
    client.set_read_timeout(3s);
    std::string session;
    // The pause is the loop's last clause, so it also runs after the continue below, and failed
    // logins are spaced out like writes.
    for (int n = 0; !stop_; std::this_thread::sleep_for(60ms)) {  // under the per-player rate
      if (session.empty()) {
        auto r = client.Post(CallPath("LoginWithDeviceId"),
                             wire::WriteWire(wire::ToJson(DeviceIdLoginRequest{"", device, true, std::nullopt})),
                             "application/json");
        // The ticket is never cleared, so a writer that logged in before a fault goes on with the
        // same session after it.
        if (r && r->status == 200) session = wire::ReadWire<LoginResult>(r->body)->SessionTicket;
        continue;
      }
      // The number moves on even when the write fails. No key is sent twice, so a key in acked
      // stands for one acknowledged call.
      const std::string key = "w" + std::to_string(n++);
      UserDataUpdateRequest request;
      request.Data[key] = key;
      auto r = client.Post(CallPath("UpdateUserData"), {{kSessionHeader, session}}, wire::WriteWire(wire::ToJson(request)),
                           "application/json");
      // Taken after the call, so writers do not wait for each other's network time.
      std::lock_guard lock(mutex_);
      if (r && r->status == 200) {
        acked[device].push_back(key);
        ++acknowledged_;
      } else {
        // No answer counts as a connection error, though the server may have stored the key. That
        // does no harm: the check at the end asks that acknowledged keys exist, not that others
        // are absent.
        failures_[r ? wire::ReadWire<BackendError>(r->body).value_or(BackendError{}).code
                    : BackendErrorCode::ConnectionError]++;
      }
    }
  }

  std::atomic<bool> stop_{false};
  std::atomic<int> acknowledged_{0};
  std::mutex mutex_;
  std::map<BackendErrorCode, int> failures_;
  std::vector<std::thread> threads_;
};

class ServerFaults : public testing::Test {
 protected:
  void SetUp() override {
    cluster = test::SharedCluster();
    ASSERT_TRUE(cluster);
    // A database of its own for each test, as the cluster is shared by the whole process.
    database = cluster->CreateDatabase(test::FreshDatabaseName());
    port = FreePort();
    server = std::make_unique<ServerProcess>(database, port);
    ASSERT_TRUE(server->Start());
  }
  // Every acknowledged key of every writer, read back through a server started afresh.
  void ExpectEveryAcknowledgedWrite(Writers& writers) {
    // Without this, a run in which nothing was acknowledged would pass with nothing checked.
    ASSERT_GT(writers.acknowledged(), 0);
    httplib::Client client("127.0.0.1", port);
    for (const auto& [device, keys] : writers.acked) {
      // The account must not be created here: a lost account then fails the login instead of
      // coming back new and empty.
      auto login = client.Post(CallPath("LoginWithDeviceId"),
                               wire::WriteWire(wire::ToJson(DeviceIdLoginRequest{"", device, false, std::nullopt})),
                               "application/json");
      ASSERT_TRUE(login && login->status == 200);
      auto read = client.Post(CallPath("GetUserData"), {{kSessionHeader, wire::ReadWire<LoginResult>(login->body)->SessionTicket}},
                              "{}", "application/json");
      ASSERT_TRUE(read && read->status == 200);
      const UserDataResult data = *wire::ReadWire<UserDataResult>(read->body);
      for (const std::string& key : keys) EXPECT_TRUE(data.Data.contains(key)) << device << " lost " << key;
    }
  }

  test::PgCluster* cluster = nullptr;
  std::string database;
  int port = 0;
  std::unique_ptr<ServerProcess> server;
};

TEST_F(ServerFaults, PostgresStoppedAndStartedUnderLoad) {
  Writers writers(port, 6);
  std::this_thread::sleep_for(700ms);
  ASSERT_TRUE(cluster->Stop());
  const int beforeOutage = writers.acknowledged();
  // With 60 ms between calls, 700 ms leaves the writers time to meet the outage.
  std::this_thread::sleep_for(700ms);
  EXPECT_GT(writers.refused(BackendErrorCode::ServiceUnavailable), 0) << "calls fail clearly while it is down";
  ASSERT_TRUE(cluster->Resume());
  // Counted once PostgreSQL is back, so a higher number later proves writes made after the outage.
  const int afterOutage = writers.acknowledged();
  std::this_thread::sleep_for(1000ms);
  writers.Stop();
  EXPECT_GT(beforeOutage, 0);
  EXPECT_GT(writers.acknowledged(), afterOutage) << "and work again after";
  // A database that is down must be reported as unavailable, not as an unexpected failure.
  EXPECT_EQ(writers.refused(BackendErrorCode::InternalError), 0);
  ExpectEveryAcknowledgedWrite(writers);
}

TEST_F(ServerFaults, ServerKilledAndStartedUnderLoad) {
  Writers writers(port, 6);
  std::this_thread::sleep_for(700ms);
  // SIGKILL cannot be caught, so the server gets no chance to save anything on its way out. What
  // it acknowledged must already be in PostgreSQL, which keeps running here.
  server->Kill(SIGKILL);
  const int atKill = writers.acknowledged();
  std::this_thread::sleep_for(300ms);
  EXPECT_GT(writers.refused(BackendErrorCode::ConnectionError), 0);
  // Same port and same database, so the writers reach the new process without being told.
  ASSERT_TRUE(server->Start());
  std::this_thread::sleep_for(1000ms);
  writers.Stop();
  EXPECT_GT(atKill, 0);
  EXPECT_GT(writers.acknowledged(), atKill);
  ExpectEveryAcknowledgedWrite(writers);
}

}  // namespace
}  // namespace ub
