/*
 * Pins down the names, absent values and stored forms of the game's saved keys, using in-memory
 * stores and a fake clock. Most tests go through keys::read or keys::write on one side and the
 * store's own string-keyed calls on the other, so a changed key name shows up even if reading and
 * writing still agree with each other. Reads of absent keys must leave the store untouched.
 */
#include "game/state/StoredKeys.h"

#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "engine/device/FakeClock.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"
#include "game/state/SkinData.h"

namespace sky {
namespace {

using namespace std::chrono_literals;

class StoredKeysTest : public ::testing::Test {
 protected:
  // Declaration order matters: the stores are built from the log and settings_ refers into the
  // stores, so each member must follow the one it uses.
  std::unique_ptr<Log> log_ = Log::forTests();
  std::unique_ptr<Stores> stores_ = Stores::inMemory(*log_);
  SettingsStore& settings_ = stores_->settings();
};

TEST_F(StoredKeysTest, FreshInstallReadsEveryIntKeysAbsentValue) {
  struct Expected {
    keys::IntKey key;
    std::string_view name;
    int absent;
  };
  // Names are repeated as literals so that renaming a key fails here; players' existing values
  // would no longer be found under a new name.
  const Expected table[] = {
      {keys::LevelNum, "LevelNum", 0},           {keys::LoadLevel, "LoadLevel", 1},
      {keys::isStart, "isStart", 0},             {keys::isFailed, "isFailed", 0},
      {keys::AllCoin, "AllCoin", 0},             {keys::AllKey, "AllKey", 0},
      {keys::CurrentLanguage, "CurrentLanguage", 0}, {keys::FinalPick, "FinalPick", 0},
      {keys::NewIn, "NewIn", 0},                 {keys::MusicSwitch, "MusicSwitch", 0},
      {keys::BgmSwitch, "BgmSwitch", 0},         {keys::HypiticSwitch, "HypiticSwitch", 0},
      {keys::redoMissile, "redoMissile", 0},     {keys::EndlessBest, "EndlessBest", 0},
  };
  for (const Expected& row : table) {
    EXPECT_EQ(row.key.name, row.name);
    EXPECT_EQ(keys::read(settings_, row.key), row.absent) << row.name;
  }
  EXPECT_FALSE(settings_.hasKey("LoadLevel"));  // reading writes nothing
}

// With nothing stored, LevelNum reads 0 but LoadLevel reads 1, so the two cannot share one
// default.
TEST_F(StoredKeysTest, LevelNumAndLoadLevelDifferWhenAbsent) {
  EXPECT_EQ(keys::read(settings_, keys::LevelNum), 0);
  EXPECT_EQ(keys::read(settings_, keys::LoadLevel), 1);
}

TEST_F(StoredKeysTest, WrittenIntsAreReadUnderTheExactKey) {
  keys::write(settings_, keys::LoadLevel, 37);
  keys::write(settings_, keys::HypiticSwitch, 1);
  EXPECT_EQ(settings_.getInt("LoadLevel"), 37);
  EXPECT_EQ(settings_.getInt("HypiticSwitch"), 1);
  EXPECT_EQ(keys::read(settings_, keys::LoadLevel), 37);
}

TEST_F(StoredKeysTest, PlaneKeysNameThePageInDecimal) {
  EXPECT_EQ(keys::planeKey(0), "Plane_0");
  EXPECT_EQ(keys::planeKey(1), "Plane_1");
  EXPECT_EQ(keys::planeKey(12), "Plane_12");
  // Absent, a page reads as the shop's default record, written the way a record is stored.
  EXPECT_EQ(settings_.getString(keys::planeKey(1), toCompactJson(SkinData{})), R"({"unLockData":[]})");
}

TEST_F(StoredKeysTest, SaveKeysReadAsFourZerosAndFourFalse) {
  EXPECT_EQ(keys::nowMissionState.name, "nowMissionState");
  EXPECT_EQ(keys::missionStateBool.name, "missionStateBool");
  SaveStore& saves = stores_->saves();
  EXPECT_EQ(keys::read(saves, keys::nowMissionState), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(keys::read(saves, keys::missionStateBool), (std::vector<bool>{false, false, false, false}));

  // The absent values are checked before these writes, since afterwards the stored arrays would be
  // returned instead.
  keys::write(saves, keys::nowMissionState, {1, 2, 0, 1});
  keys::write(saves, keys::missionStateBool, {true, false, false, false});
  EXPECT_EQ(saves.loadIntArray("nowMissionState", {}), (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(saves.loadBoolArray("missionStateBool", {}), (std::vector<bool>{true, false, false, false}));
}

TEST_F(StoredKeysTest, DateTimeKeysReadAsTheCurrentMomentWhenAbsent) {
  // The extra 400 ms shows that the fallback is cut to a whole second: a clock at 1798000000.4
  // reads as 1798000000. An absent key is normal, so nothing is logged.
  FakeClock clock(std::chrono::system_clock::from_time_t(1798000000) + 400ms);
  EXPECT_EQ(keys::LastTime.name, "LastTime");
  EXPECT_EQ(keys::MissionCountTime.name, "MissionCountTime");
  EXPECT_EQ(keys::read(settings_, keys::LastTime, clock, *log_), std::chrono::system_clock::from_time_t(1798000000));
  EXPECT_FALSE(settings_.hasKey("LastTime"));
  EXPECT_TRUE(log_->lines().empty());
}

TEST_F(StoredKeysTest, DateTimeKeysReadBackTheWrittenMoment) {
  FakeClock clock(std::chrono::system_clock::from_time_t(1798000000));
  // The clock starts on a whole second here, so the moment can be compared exactly after its trip
  // through text.
  const auto yesterday = clock.now() - 24h;
  keys::write(settings_, keys::MissionCountTime, yesterday);
  EXPECT_EQ(settings_.getString("MissionCountTime"), formatDateTime(yesterday));
  EXPECT_EQ(keys::read(settings_, keys::MissionCountTime, clock, *log_), yesterday);
}

TEST_F(StoredKeysTest, UnreadableDateTimeIsLoggedAndReadsAsNow) {
  FakeClock clock(std::chrono::system_clock::from_time_t(1798000000));
  // Text in this month-first, 12-hour form is not parsed. The read falls back to the current
  // moment, as for an absent key, but also logs one line quoting the text.
  settings_.setString("LastTime", "12/23/2026 1:04 AM");
  EXPECT_EQ(keys::read(settings_, keys::LastTime, clock, *log_), clock.now());
  // This must be an ASSERT, as the next line indexes the first log entry.
  ASSERT_EQ(log_->lines().size(), 1u);
  EXPECT_NE(log_->lines()[0].find("12/23/2026 1:04 AM"), std::string::npos) << log_->lines()[0];
}

}  // namespace
}  // namespace sky
