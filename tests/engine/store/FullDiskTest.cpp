// A full disk under the stores (a fault below SQLite, so it runs anywhere): the run goes on
// with its progress in memory and says it is not saving; nothing stored is lost; the first
// checkpoint with room again writes all of it to the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FullDiskVfs.h"
#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

int errorLines(const Log& log) {
  int n = 0;
  for (const std::string& line : log.lines()) n += line.find("Could not save") != std::string::npos ||
                                                   line.find("Cannot write") != std::string::npos;
  return n;
}

// What a player has stored by level 5.
void storeProgress(Stores& stores) {
  stores.settings().setInt("LevelNum", 4);
  stores.settings().setInt("AllCoin", 15);
  stores.settings().setString("LastTime", "2026-03-01 10:00:00");
  stores.saves().saveIntArray("nowMissionState", {1, 2, 3, 4});
}

void expectProgress(const Stores& stores, int levelNum, int coins, const std::vector<int>& missions) {
  EXPECT_EQ(stores.settings().getInt("LevelNum"), levelNum);
  EXPECT_EQ(stores.settings().getInt("AllCoin"), coins);
  EXPECT_EQ(stores.settings().getString("LastTime"), "2026-03-01 10:00:00");
  EXPECT_EQ(stores.saves().loadIntArray("nowMissionState", {}), missions);
}

TEST(FullDisk, ProgressMadeWhileTheDiskIsFullIsKeptAndSavedOnceThereIsRoom) {
  test::TempDir dir;
  test::FullDiskVfs disk;
  auto log = Log::forTests();
  {
    auto stores = Stores::open(dir.path(), *log);
    storeProgress(*stores);
    ASSERT_TRUE(stores->saving());

    disk.setFull(true);
    stores->settings().setInt("LevelNum", 5);  // a win
    EXPECT_FALSE(stores->saving());
    stores->settings().setInt("AllCoin", 20);
    stores->saves().saveIntArray("nowMissionState", {2, 3, 3, 4});
    expectProgress(*stores, 5, 20, {2, 3, 3, 4});  // the run goes on with it, and with what was stored
    EXPECT_EQ(errorLines(*log), 1) << "one line when saving stops, none for each later write";

    stores->checkpoint();  // a scene load while the disk is still full
    EXPECT_FALSE(stores->saving());
    expectProgress(*stores, 5, 20, {2, 3, 3, 4});

    disk.setFull(false);
    stores->checkpoint();  // the next scene load writes it back
    EXPECT_TRUE(stores->saving());
    stores->settings().setInt("AllKey", 2);  // and writes reach the file again at once
  }
  auto reopened = Stores::open(dir.path(), *log);
  expectProgress(*reopened, 5, 20, {2, 3, 3, 4});
  EXPECT_EQ(reopened->settings().getInt("AllKey"), 2);
}

TEST(FullDisk, AStoreOpenedOnAFullDiskShowsWhatItHoldsAndSavesOnceThereIsRoom) {
  test::TempDir dir;
  test::FullDiskVfs disk;
  auto log = Log::forTests();
  storeProgress(*Stores::open(dir.path(), *log));

  disk.setFull(true);  // not even the write-ahead log's index can be made
  {
    auto stores = Stores::open(dir.path(), *log);
    EXPECT_FALSE(stores->saving());
    EXPECT_EQ(stores->path(), ":memory:");
    expectProgress(*stores, 4, 15, {1, 2, 3, 4});  // level 5 is shown, not level 1
    EXPECT_EQ(errorLines(*log), 1);
    stores->settings().setInt("LevelNum", 5);
    EXPECT_EQ(stores->settings().getInt("LevelNum"), 5);

    disk.setFull(false);
    stores->checkpoint();
    EXPECT_TRUE(stores->saving());
    EXPECT_EQ(stores->path(), dir.path() / "skylanes.db");
  }
  expectProgress(*Stores::open(dir.path(), *log), 5, 15, {1, 2, 3, 4});
}

TEST(FullDisk, ARunThatEndsWhileTheDiskIsStillFullLeavesTheFileAsItWas) {
  test::TempDir dir;
  auto log = Log::forTests();
  storeProgress(*Stores::open(dir.path(), *log));
  {
    test::FullDiskVfs disk;
    auto stores = Stores::open(dir.path(), *log);
    disk.setFull(true);
    stores->settings().setInt("LevelNum", 5);
    stores->settings().setInt("AllCoin", 0);
    stores->checkpoint();
    EXPECT_FALSE(stores->saving());
  }  // closed on the full disk: only this run's progress is gone
  expectProgress(*Stores::open(dir.path(), *log), 4, 15, {1, 2, 3, 4});
}

}  // namespace
}  // namespace sky
