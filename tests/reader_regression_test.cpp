// Inputs the fuzzers found (kept in fuzz/corpus/), each through its real reader: a clear
// error or the documented fallback, and nothing half-read left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "core/pack_asset_reader.h"
#include "engine/log.h"
#include "engine/sqlite_store.h"
#include "player/data_manager.h"
#include "scenes/data_objects.h"
#include "tests/temp_folder.h"
#include "tests/world.h"

namespace ub {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string CorpusFile(const std::string& corpus, const std::string& name) {
  const fs::path file = fs::path(UB_ASSET_DIR) / ".." / "fuzz" / "corpus" / corpus / name;
  EXPECT_TRUE(fs::exists(file)) << file;
  return Bytes(file);
}

// Store files that opened, or seemed to, but could never be saved to: the game kept
// running on memory alone, or failed every save. Each is now damaged to the store, so the
// game keeps it aside as found and starts a store that saves.
TEST(ReaderRegressionTest, StoreFilesThatRefusedSavesAreMovedAside) {
  struct Case {
    const char* file;
    const char* logged;
  };
  const Case cases[] = {
      {"rows_out_of_order.db", "fails its integrity check"},      // only writes met the damage
      {"unsupported_format.db", "unsupported file format"},      // unreadable schema format
      {"schema_out_of_memory.db", "out of memory"},              // a schema SQLite cannot read
      {"other_schema.db", "a preferences table of another form"},  // other columns
      {"no_unique_key.db", "a preferences table of another form"},
      {"checked_value.db", "a preferences table of another form"},  // a constraint refusing values
      {"view_named_preferences.db", "a preferences table of another form"},  // a view under its name
      {"newer_writer.db", "writable only by a newer SQLite"},  // a header byte kept SQLite read-only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::TempFolder folder("ub-reader");
    const fs::path file = folder.Path() / "store.db";
    const std::string bytes = CorpusFile("sqlite_store", c.file);
    std::ofstream(file, std::ios::binary) << bytes;
    {
      LogCapture log;
      std::unique_ptr<KeyValueStore> store = OpenGameStore(file, "stamp");
      ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr) << "a store on disk, not one in memory";
      EXPECT_TRUE(log.ContainsError(c.logged));
      EXPECT_TRUE(log.ContainsError("is damaged; it is kept as"));
      // Its rows read well; only the header byte was wrong, so they are salvaged.
      EXPECT_EQ(store->HasKey("USER_DATA_KEY"), std::string_view(c.file) == "newer_writer.db")
          << "only what the damaged file holds readably is kept";
      store->SetString("USER_DATA_KEY", "{}");
      EXPECT_TRUE(store->Save());
    }
    EXPECT_EQ(Bytes(folder.Path() / "store.db.damaged-stamp"), bytes) << "kept as it was found";
    std::unique_ptr<SqliteStore> reopened = SqliteStore::Open(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetString("USER_DATA_KEY"), "{}");
  }
}

// An arrow to a dot far off the board hung the game screen laying out chevrons along it.
TEST(ReaderRegressionTest, ShapesWithDotsOffTheBoardAreLeftOut) {
  const PackAssetReading reading = ReadPackAsset(CorpusFile("pack_asset", "arrow_off_the_board.json"), "p.json");
  EXPECT_TRUE(reading.readable);
  ASSERT_EQ(reading.pack.nShape(), 1);
  EXPECT_NE(reading.pack.shapeDatas[0].shapeId, 701);
  ASSERT_EQ(reading.errors.size(), 1u);
  EXPECT_NE(reading.errors[0].find("shape 701: dot 4 (-2.14748e+10, 0) lies off the board"), std::string::npos)
      << reading.errors[0];
}

// Shapes inside the master data skipped the shape checks: a board with an edge to a dot
// that does not exist reached the game screen, and its hint refused every stroke; a dot far
// off the board hung it as the arrow's chevrons were laid out.
TEST(ReaderRegressionTest, MasterDataWithAnUnplayableShapeIsUnreadable) {
  for (const char* file : {"malformed_shape_inside.json", "arrow_off_the_board.json"}) {
    SCOPED_TRACE(file);
    test::TempFolder folder("ub-reader");
    std::ofstream(folder.Path() / "master_data.json", std::ios::binary) << CorpusFile("master_data", file);
    test::World w;
    DataManager& manager = CreateDataObjects(w.engine, folder.Path());
    EXPECT_TRUE(manager.masterData.packDatas.empty());
    EXPECT_TRUE(w.log.ContainsError("is unreadable (a member has the wrong type or holds a shape that cannot be played); the game has no packs"));
  }
}

}  // namespace
}  // namespace ub
