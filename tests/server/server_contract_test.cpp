// The contract suites on the backend server, through the game's HTTP client.
#include "tests/backend_contract_suite.h"
#include "tests/server/served_backend.h"

namespace ub::contract {
namespace {

const BackendKind kServed[] = {
    {"Postgres",
     [](MainQueue& queue, std::atomic<int64_t>& now, const std::map<std::string, std::string>& titleData) {
       BackendServerSettings settings;
       settings.clockMs = [&now] { return now.load(); };
       settings.titleData = titleData;
       settings.checkScores = false;  // the suites post scores without playing; checked in the security tests
       settings.callsPerSecond = 1e6;
       settings.callBurst = 1e6;
       settings.threads = 4;
       std::unique_ptr<BackendServer> server = test::StartServer(settings);
       if (!server) return std::unique_ptr<Backend>();
       return std::unique_ptr<Backend>(std::make_unique<test::ServedBackend>(queue, std::move(server)));
     }},
};

INSTANTIATE_TEST_SUITE_P(Server, BackendContract, testing::ValuesIn(kServed), KindName);
INSTANTIATE_TEST_SUITE_P(Server, BoardContract, testing::ValuesIn(kServed), KindName);

}  // namespace
}  // namespace ub::contract
