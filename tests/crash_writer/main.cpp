// Saves progress records in a loop, through the data manager as the game saves them, and
// writes each record's counter (a native int) to stdout once its save has returned. The
// crash test kills it at random moments.
#include <unistd.h>

#include <memory>

#include "engine/engine.h"
#include "engine/headless/headless_device.h"
#include "engine/sqlite_store.h"
#include "player/data_manager.h"
#include "tests/crash_writer/crash_record.h"

int main(int argc, char** argv) {
  using namespace ub;
  if (argc != 2) return 2;
  std::unique_ptr<SqliteStore> store = SqliteStore::Open(argv[1]);
  if (!store) return 1;
  HeadlessDevice device;
  Engine engine(device, *store, 1);
  DataManager& manager = engine.CreateObject("DataManager").AddComponent<DataManager>();
  // Bounded, in case nobody comes to kill it.
  const int first = store->GetInt(test::kCrashCounterKey) + 1;
  for (int n = first; n < first + 1000000; ++n) {
    manager.userData = test::CrashRecord(n);
    store->SetInt(test::kCrashCounterKey, n);
    if (!manager.SaveUserData()) return 1;
    if (write(STDOUT_FILENO, &n, sizeof n) != sizeof n) return 1;
  }
  return 0;
}
