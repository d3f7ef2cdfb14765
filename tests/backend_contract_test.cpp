// The contract suites on the embedded backend.
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "services/backend_database.h"
#include "services/embedded_backend.h"
#include "tests/backend_contract_suite.h"

namespace ub::contract {
namespace {

const BackendKind kBackends[] = {
    {"Embedded",
     [](MainQueue& queue, std::atomic<int64_t>& now, const std::map<std::string, std::string>& titleData) {
       // The database opens at the test clock's present reading, and the title data is seeded
       // before the backend takes ownership of the database.
       auto database = BackendDatabase::OpenInMemory(now.load());
       EXPECT_TRUE(database && database->SeedTitleData(titleData));
       EmbeddedBackendSettings settings;
       // `now` is captured by reference, so a test that stores a new time moves the backend's
       // clock at once; the atomic must outlive the backend.
       settings.clockMs = [&now] { return now.load(); };
       return std::unique_ptr<Backend>(std::make_unique<EmbeddedBackend>(queue, std::move(database), settings));
     }},
};

INSTANTIATE_TEST_SUITE_P(Backends, BackendContract, testing::ValuesIn(kBackends), KindName);
INSTANTIATE_TEST_SUITE_P(Backends, BoardContract, testing::ValuesIn(kBackends), KindName);

}  // namespace
}  // namespace ub::contract
