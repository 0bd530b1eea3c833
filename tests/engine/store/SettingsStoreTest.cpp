/*
 * Checks the single int and text values kept by key: defaults for absent keys, overwriting, one
 * kind per key, exact key matching and texts kept byte for byte. The fixture uses in-memory
 * stores, while the file tests open a folder twice, either one after the other to show that values
 * persist, or side by side to show that a second connection sees the writes of the first.
 */
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <climits>

#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<Log> log_ = Log::forTests();
  std::unique_ptr<Stores> stores_ = Stores::inMemory(*log_);
  SettingsStore& settings_ = stores_->settings();
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefault) {
  EXPECT_EQ(settings_.getInt("LoadLevel", 1), 1);
  EXPECT_EQ(settings_.getInt("LevelNum"), 0);
  EXPECT_EQ(settings_.getString("Plane_0", R"({"unLockData":[]})"), R"({"unLockData":[]})");
  EXPECT_EQ(settings_.getString("LastTime"), "");
  EXPECT_FALSE(settings_.hasKey("LoadLevel"));
  // Asking for an absent key is ordinary use, so it must leave no line in the log.
  EXPECT_TRUE(log_->lines().empty());
}

TEST_F(SettingsStoreTest, WritesAreReadBackAtOnce) {
  settings_.setInt("AllCoin", 500);
  EXPECT_EQ(settings_.getInt("AllCoin"), 500);
  settings_.setInt("AllCoin", 498);
  EXPECT_EQ(settings_.getInt("AllCoin", 7), 498);
  settings_.setString("Plane_1", R"({"unLockData":[4]})");
  EXPECT_EQ(settings_.getString("Plane_1"), R"({"unLockData":[4]})");
  EXPECT_TRUE(settings_.hasKey("AllCoin"));
  EXPECT_TRUE(settings_.hasKey("Plane_1"));
}

TEST_F(SettingsStoreTest, IntegersKeepTheirFull32BitRange) {
  for (int value : {INT_MIN, -1, 0, 1, INT_MAX}) {
    settings_.setInt("AllCoin", value);
    // The default 12345 is not among the values tried, so a read that fell back to it would fail.
    EXPECT_EQ(settings_.getInt("AllCoin", 12345), value);
  }
}

TEST_F(SettingsStoreTest, AKeyHoldsOneKindAndTheOtherKindReadsAsDefault) {
  settings_.setString("LevelNum", "12");
  EXPECT_EQ(settings_.getInt("LevelNum", -1), -1);  // text, even a number's text, is not an int
  EXPECT_EQ(settings_.getString("LevelNum"), "12");

  settings_.setInt("LevelNum", 12);  // an int written over a text replaces it
  EXPECT_EQ(settings_.getInt("LevelNum", -1), 12);
  // The int took the place of the text, so the earlier "12" must not show up here.
  EXPECT_EQ(settings_.getString("LevelNum", "none"), "none");

  settings_.setString("LevelNum", "back to text");
  EXPECT_EQ(settings_.getString("LevelNum"), "back to text");
  EXPECT_EQ(settings_.getInt("LevelNum", -1), -1);
}

TEST_F(SettingsStoreTest, KeysAreCaseSensitiveAndExact) {
  settings_.setInt("HypiticSwitch", 1);
  EXPECT_EQ(settings_.getInt("HypiticSwitch"), 1);
  EXPECT_EQ(settings_.getInt("hypiticswitch"), 0);
  // The trailing space makes this another key; keys are not trimmed.
  EXPECT_EQ(settings_.getInt("HypiticSwitch "), 0);
  EXPECT_FALSE(settings_.hasKey("HapticSwitch"));
}

TEST_F(SettingsStoreTest, TextsAreKeptByteForByte) {
  // The length is given because a string built from the literal alone would stop at the zero byte
  // and hold just "a".
  const std::string withNul("a\0b", 3);
  // The empty text must come back empty and not as "default": a stored empty value differs from an
  // absent one. The last text would end an SQL statement if it were pasted into one.
  for (const std::string& text : {std::string(), std::string("导弹爆炸"), withNul,
                                  std::string("'; DROP TABLE settings; --")}) {
    settings_.setString("Text", text);
    EXPECT_EQ(settings_.getString("Text", "default"), text);
  }
  // The same text now serves as a key. Reading "Text" afterwards shows that the settings table and
  // its earlier row are still there.
  settings_.setInt("'; DROP TABLE settings; --", 3);
  EXPECT_EQ(settings_.getInt("'; DROP TABLE settings; --"), 3);
  EXPECT_EQ(settings_.getString("Text"), "'; DROP TABLE settings; --");
}

TEST(SettingsStoreFileTest, ValuesSurviveClosingAndReopening) {
  test::TempDir dir;
  auto log = Log::forTests();
  {
    auto stores = Stores::open(dir.path(), *log);
    stores->settings().setInt("LevelNum", 41);
    stores->settings().setString("LastTime", "2026-12-23 01:04:25");
    stores->settings().setInt("redoMissile", 1);
  }
  auto stores = Stores::open(dir.path(), *log);
  EXPECT_EQ(stores->settings().getInt("LevelNum"), 41);
  EXPECT_EQ(stores->settings().getString("LastTime"), "2026-12-23 01:04:25");
  EXPECT_EQ(stores->settings().getInt("redoMissile"), 1);
  EXPECT_EQ(stores->path(), dir.path() / "skylanes.db");
  EXPECT_TRUE(log->lines().empty());
}

TEST(SettingsStoreFileTest, WritesLandInTheFileBeforeAnyCheckpoint) {
  test::TempDir dir;
  auto log = Log::forTests();
  // The writer stays open throughout, so what the reader sees cannot depend on the writer being
  // closed.
  auto writer = Stores::open(dir.path(), *log);
  writer->settings().setInt("AllKey", 2);
  auto reader = Stores::open(dir.path(), *log);  // a second connection sees the committed write
  EXPECT_EQ(reader->settings().getInt("AllKey"), 2);
  writer->settings().setInt("AllKey", 3);
  writer->checkpoint();
  // This reader was opened before the value became 3, so it must look the value up again and not
  // keep the 2 it read earlier.
  EXPECT_EQ(reader->settings().getInt("AllKey"), 3);
}

}  // namespace
}  // namespace sky
