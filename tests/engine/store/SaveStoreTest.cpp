/*
 * Checks that int and bool arrays saved under a key come back exactly as written, and that an
 * absent key, a value of the other kind or an unreadable value gives the caller's default. The
 * fixture tests work on in-memory stores. The file tests open a database in a temporary folder:
 * one plants raw rows through SQLite itself and reads them back through the store, the other
 * closes the stores and opens them again.
 */
#include "engine/store/SaveStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>

#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

// Four elements long on purpose: the damaged rows further down hold at most two, so even a partial
// read could not pass for this default.
const std::vector<int> kFourZeros{0, 0, 0, 0};
const std::vector<bool> kFourFalse{false, false, false, false};

class SaveStoreTest : public ::testing::Test {
 protected:
  // The order of these members matters: the stores are built on the log and saves_ refers into the
  // stores. Destruction runs in reverse, so the log outlives the stores.
  std::unique_ptr<Log> log_ = Log::forTests();
  std::unique_ptr<Stores> stores_ = Stores::inMemory(*log_);
  SaveStore& saves_ = stores_->saves();
};

TEST_F(SaveStoreTest, AbsentKeysGiveTheDefault) {
  EXPECT_EQ(saves_.loadIntArray("nowMissionState", kFourZeros), kFourZeros);
  EXPECT_EQ(saves_.loadBoolArray("missionStateBool", kFourFalse), kFourFalse);
  EXPECT_EQ(saves_.loadIntArray("other", {}), std::vector<int>{});
}

TEST_F(SaveStoreTest, ArraysAreReadBackAsSaved) {
  saves_.saveIntArray("nowMissionState", {3, INT_MIN, INT_MAX, -7});
  EXPECT_EQ(saves_.loadIntArray("nowMissionState", kFourZeros),
            (std::vector<int>{3, INT_MIN, INT_MAX, -7}));
  saves_.saveIntArray("nowMissionState", {4, 0, 0, 1});
  EXPECT_EQ(saves_.loadIntArray("nowMissionState", kFourZeros), (std::vector<int>{4, 0, 0, 1}));

  saves_.saveBoolArray("missionStateBool", {true, false, false, true});
  EXPECT_EQ(saves_.loadBoolArray("missionStateBool", kFourFalse),
            (std::vector<bool>{true, false, false, true}));
  // An empty array is a value of its own, so loading it gives {} and not the four zeros of the
  // default.
  saves_.saveIntArray("empty", {});
  EXPECT_EQ(saves_.loadIntArray("empty", kFourZeros), std::vector<int>{});
}

TEST_F(SaveStoreTest, AnArrayOfTheOtherKindReadsAsDefault) {
  // Zeros and ones could pass for booleans. If the kind were ignored, this would load as {false,
  // true, true, false} instead of the default.
  saves_.saveIntArray("state", {0, 1, 1, 0});
  EXPECT_EQ(saves_.loadBoolArray("state", kFourFalse), kFourFalse);
  saves_.saveBoolArray("state", {true, true, true, true});
  EXPECT_EQ(saves_.loadIntArray("state", kFourZeros), kFourZeros);
  EXPECT_EQ(saves_.loadBoolArray("state", kFourFalse), (std::vector<bool>(4, true)));
}

TEST_F(SaveStoreTest, HasKeyTellsAStoredArrayOfEitherKindFromAnAbsentOne) {
  EXPECT_FALSE(saves_.hasKey("state"));
  saves_.saveBoolArray("state", {true});
  EXPECT_TRUE(saves_.hasKey("state"));
  saves_.saveIntArray("counts", {});
  EXPECT_TRUE(saves_.hasKey("counts"));  // an empty array is still stored
  EXPECT_FALSE(saves_.hasKey("Counts"));
}

TEST_F(SaveStoreTest, SettingsAndSavesDoNotShareKeys) {
  stores_->settings().setInt("nowMissionState", 9);
  EXPECT_EQ(saves_.loadIntArray("nowMissionState", kFourZeros), kFourZeros);
  saves_.saveIntArray("nowMissionState", {1, 2, 3, 4});
  EXPECT_EQ(stores_->settings().getInt("nowMissionState"), 9);
}

// Writes a raw row into the saves table of the file, as a damaged or foreign copy would have.
void writeRawRow(const std::filesystem::path& file, const char* kind, const char* value) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only, so the calling test goes on with its loop.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO saves VALUES('k', ?1, ?2)", -1, &statement,
                               nullptr),
            SQLITE_OK);
  sqlite3_bind_text(statement, 1, kind, -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, value, -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

TEST(SaveStoreFileTest, UnreadableStoredValuesGiveTheDefault) {
  test::TempDir dir;
  auto log = Log::forTests();
  // The returned stores are dropped at the end of this statement, which closes them but leaves the
  // file with its saves table for writeRawRow to fill.
  Stores::open(dir.path(), *log);  // creates the tables
  struct Case {
    const char* kind;
    const char* value;
  };
  // One bad element spoils the whole array. 4294967296 is 2^32, too large for an int; cut to 32
  // bits it would load as {0}, which differs from the four zeros expected.
  for (const Case& bad : {Case{"ints", "[1,2"}, Case{"ints", "{\"a\":1}"}, Case{"ints", "[1,\"2\"]"},
                          Case{"ints", "[1.5,2]"}, Case{"ints", "[4294967296]"},
                          Case{"ints", "[true]"}, Case{"ints", ""}, Case{"bools", "[1,0]"},
                          Case{"bools", "[true,null]"}, Case{"floats", "[1,2]"}}) {
    writeRawRow(dir.path() / "skylanes.db", bad.kind, bad.value);
    auto stores = Stores::open(dir.path(), *log);
    // Both loads must fail for each row: one because of the kind, the other because of the
    // contents. For "floats" the kind fits neither.
    EXPECT_EQ(stores->saves().loadIntArray("k", kFourZeros), kFourZeros) << bad.kind << bad.value;
    EXPECT_EQ(stores->saves().loadBoolArray("k", kFourFalse), kFourFalse) << bad.kind << bad.value;
  }
}

TEST(SaveStoreFileTest, ArraysSurviveClosingAndReopening) {
  test::TempDir dir;
  auto log = Log::forTests();
  {
    // The inner block destroys these stores before the next open, so the values read below must
    // come from the file.
    auto stores = Stores::open(dir.path(), *log);
    stores->saves().saveIntArray("nowMissionState", {5, 6, 7, 8});
    stores->saves().saveBoolArray("missionStateBool", {false, true, false, false});
  }
  auto stores = Stores::open(dir.path(), *log);
  EXPECT_EQ(stores->saves().loadIntArray("nowMissionState", kFourZeros), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(stores->saves().loadBoolArray("missionStateBool", kFourFalse),
            (std::vector<bool>{false, true, false, false}));
}

}  // namespace
}  // namespace sky
