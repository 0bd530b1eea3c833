// The player is told once, on screen and in their language, that progress is not being saved
// when the disk fills during play (a fault below the store): the line comes with the win whose
// writes fail, goes after a few seconds and does not come back; the next level is still the
// one after the win, and the scene load after the disk has room again saves it.
#include <gtest/gtest.h>

#include <string>

#include "../../engine/store/FullDiskVfs.h"
#include "../../engine/store/TempDir.h"
#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceReport.h"
#include "game/play/Canvas.h"
#include "game/play/SavingNotice.h"
#include "game/scenes/Game.h"
#include "game/state/SaveData.h"
#include "game/support/GameFixture.h"

namespace sky {
namespace {

// The text of the interface item at `path` on screen now, or "-" when it is not shown.
std::string shown(World& world, const std::string& path) {
  const auto report = reportInterface(world);
  for (const auto& item : report["items"])
    if (item["path"] == path) return item.value("text", "");
  return "-";
}

TEST(SavingNotice, AFullDiskDuringPlayIsSaidOnceAndTheWinIsSavedOnceThereIsRoom) {
  test::TempDir dir;
  test::FullDiskVfs disk;
  {
    WorldOptions options = testing::headlessOptions(3);
    options.dataDir = dir.path();
    World world(std::move(options));
    world.events().setScreenSize(720, 1280);
    Game game(world);
    HeadlessRunner run(world, 60);
    SaveData::ResetForNewRun();
    world.settings().setInt("isStart", 1);
    world.settings().setInt("CurrentLanguage", 2);  // Arabic
    game.bootIntoLevel();
    run.runFrames(3);
    EXPECT_EQ(shown(world, "SavingNotice/Line/Label"), "-") << "nothing to say while saving works";

    disk.setFull(true);
    ASSERT_TRUE(Canvas::canvasInhere);
    Canvas::canvasInhere->Victory();
    run.runFrames(2);
    EXPECT_EQ(shown(world, "SavingNotice/Line/Label"), "لا يتم حفظ تقدمك");
    run.runSeconds(SavingNotice::kSeconds + 0.5);
    EXPECT_EQ(shown(world, "SavingNotice/Line/Label"), "-") << "it goes after a few seconds";

    Canvas::canvasInhere->GiftNextLevel();  // a scene load while the disk is still full
    run.runSeconds(0.5);
    EXPECT_EQ(shown(world, "Canvas/HUD/LevelNumber"), "2") << "the won level does not come back";
    EXPECT_FALSE(world.stores().saving());

    disk.setFull(false);
    Canvas::canvasInhere->Victory();  // level 2 won, then its scene load saves everything
    run.runSeconds(1.5);
    Canvas::canvasInhere->GiftNextLevel();
    run.runSeconds(0.5);
    EXPECT_TRUE(world.stores().saving());
    EXPECT_EQ(shown(world, "Canvas/HUD/LevelNumber"), "3");

    disk.setFull(true);  // full again: the player was told already
    Canvas::canvasInhere->Victory();
    run.runFrames(2);
    EXPECT_FALSE(world.stores().saving());
    EXPECT_EQ(shown(world, "SavingNotice/Line/Label"), "-");
    disk.setFull(false);
  }
  SaveData::ResetForNewRun();
  auto log = Log::forTests();
  EXPECT_EQ(Stores::open(dir.path(), *log)->settings().getInt("LevelNum"), 2);  // the third win was never saved
}

}  // namespace
}  // namespace sky
