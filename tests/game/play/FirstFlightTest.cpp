// A whole play of the first level with a scripted finger: touch the plane,
// drag to its tarmac, lift, and watch it land and win.
#include "game/play/CountUp.h"
#include "game/support/GameFixture.h"

#include "engine/store/SaveStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/play/AllPlanes.h"
#include "game/play/Canvas.h"
#include "game/play/PlaneMove.h"
#include "game/play/PlaneTrigger.h"

namespace sky {
namespace {

using testing::GameFixture;

// Plays level 1 from touch to payout as one chain: the drag lays the path, the lift launches the
// plane, the landing wins, and the win stores the progress and opens the panel with its coins.
struct FirstFlight : GameFixture {};

TEST_F(FirstFlight, DrawToTheTarmacLandsThePlaneAndWins) {
  playLevel(1);
  GameObject* red = world.findWithTag("Red");
  ASSERT_NE(red, nullptr);
  PlaneMove* move = red->getComponent<PlaneMove>();
  ASSERT_NE(move, nullptr);
  const Vec2 from = screenOf(red->transform().position());
  const Vec2 to = screenOf({0.0f, 0.0f, 6.0f});
  finger.drag(now() + 0.1, from, to, 1.0).up(now() + 1.2);
  run.runSeconds(1.5);
  EXPECT_GE(move->paintPos.size(), 4u);
  EXPECT_TRUE(move->isDone);
  Canvas& canvas = *Canvas::canvasInhere;
  while (!canvas.isVic && now() < 8.0) run.runFrames(1);
  const double wonAt = now();
  EXPECT_TRUE(red->getComponent<PlaneTrigger>()->isWin);
  ASSERT_TRUE(canvas.isVic);
  EXPECT_EQ(world.settings().getInt("LevelNum"), 1);
  EXPECT_EQ(world.settings().getInt("LoadLevel"), 2);
  EXPECT_EQ(world.saves().loadIntArray("nowMissionState", {}), (std::vector<int>{1, 1, 0, 0}));
  GameObject* win = world.find("Canvas")->findChild("WinPanel");
  runUntil(wonAt + 0.95);
  EXPECT_FALSE(win->activeSelf());
  runUntil(wonAt + 1.05);
  EXPECT_TRUE(win->activeSelf());
  run.runSeconds(CountUp::kSeconds);  // the panel counts its coins up
  EXPECT_EQ(canvas.winCoins->text(), "+ 5");
  EXPECT_EQ(world.settings().getInt("AllCoin"), 5);
}

}  // namespace
}  // namespace sky
