// The shared skin state: the stored pick and the list of unlocked skins.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/state/SaveData.h"
#include "game/state/StoredKeys.h"

namespace sky {
namespace {

struct SaveDataTest : ::testing::Test {
  void SetUp() override { SaveData::ResetForNewRun(); }
  void TearDown() override { SaveData::ResetForNewRun(); }
  World world;
};

TEST_F(SaveDataTest, PickIsReadFromTheStoreAndWrittenThrough) {
  SaveData::GetCurSkin(world.settings());
  EXPECT_EQ(SaveData::finalPick, 0);  // fresh install
  SaveData::SetNewData(world.settings(), 13);
  EXPECT_EQ(world.settings().getInt("FinalPick"), 13);
  SaveData::finalPick = 2;
  SaveData::GetCurSkin(world.settings());
  EXPECT_EQ(SaveData::finalPick, 13);
}

TEST_F(SaveDataTest, UnlockedSkinsAreListedOnceInUnlockOrder) {
  SaveData::GetUnlockRoleSkin(0, {0});
  SaveData::GetUnlockRoleSkin(1, {});
  SaveData::SetUnlockRoleSkin(1, 4);
  SaveData::SetUnlockRoleSkin(0, 7);
  EXPECT_EQ(SaveData::unlockRoleSkin, (std::vector<int>{0, 13, 7}));
  for (int load = 0; load < 10; ++load) {  // every level load reads the records again
    SaveData::GetUnlockRoleSkin(0, {0, 7});
    SaveData::GetUnlockRoleSkin(1, {4});
  }
  EXPECT_EQ(SaveData::unlockRoleSkin, (std::vector<int>{0, 13, 7}));
}

}  // namespace
}  // namespace sky
