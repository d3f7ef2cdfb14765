// The game's HTTP client when the server is not there: every call still answers once,
// later, on the main thread, as a network error, after its retries.
#include <gtest/gtest.h>

#include <chrono>

#include "services/http_backend.h"
#include "tests/backend_harness.h"

namespace ub {
namespace {

TEST(ServerClient, AnUnreachableServerIsANetworkErrorAfterTheRetries) {
  MainQueue queue;
  HttpBackendSettings settings;
  settings.url = "http://127.0.0.1:1";  // nothing listens on port 1
  settings.firstBackoff = std::chrono::milliseconds(50);
  HttpBackend backend(queue, settings);
  const auto start = std::chrono::steady_clock::now();
  auto login = test::Await<LoginResult>(
      queue, [&](auto ok, auto fail) { backend.LoginWithDeviceId({"", "device", true, std::nullopt}, ok, fail); });
  EXPECT_EQ(login.code(), BackendErrorCode::ConnectionError);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150)) << "tried three times, 50 + 100 ms apart";
  auto name = test::Await<DisplayNameResult>(
      queue, [&](auto ok, auto fail) { backend.UpdateDisplayName("ticket", {"bad\xFF"}, ok, fail); });
  EXPECT_EQ(name.code(), BackendErrorCode::InvalidDisplayName) << "text JSON cannot carry is refused before sending";
}

TEST(ServerClient, OnlyHttpUrlsWithAHostAreTaken) {
  for (const char* url : {"http://127.0.0.1:8787", "http://localhost:8787/", "http://backend.example"})
    EXPECT_TRUE(HttpBackend::IsUsableUrl(url)) << url;
  for (const char* url : {"", "127.0.0.1:8787", "https://host:1", "http://", "http://host:8787/path", "http://a b"})
    EXPECT_FALSE(HttpBackend::IsUsableUrl(url)) << url;
}

}  // namespace
}  // namespace ub
