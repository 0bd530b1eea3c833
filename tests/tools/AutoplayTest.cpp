// The game playing itself: from a fresh launch it takes the daily reward, leaves the home
// panel and wins level after level with the plans it is given, opens the gift boxes and
// leaves them, and a real touch hands the game to the player at once.
#include "game/support/GameFixture.h"

#include <cmath>

#include "engine/adnet/AdNetwork.h"
#include "engine/input/Pointer.h"
#include "game/play/Canvas.h"
#include "game/state/StoredKeys.h"
#include "tools/Autoplay.h"

namespace sky {
namespace {

using testing::GameFixture;

// A stroke through `corners`, a point every fifth of a unit, as a drawn path has them.
solver::Stroke stroke(const char* tag, const std::vector<Vec3>& corners) {
  solver::Stroke s{tag, {corners.front()}};
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const int steps = static_cast<int>(std::ceil(glm::distance(corners[i - 1], corners[i]) / 0.2f));
    for (int k = 1; k <= steps; ++k)
      s.points.push_back(glm::mix(corners[i - 1], corners[i], static_cast<float>(k) / static_cast<float>(steps)));
  }
  return s;
}

// Ways through the first three shipped levels, drawn by hand from their files.
std::optional<solver::Plan> handMadePlan(int level) {
  switch (level) {
    case 1: return solver::Plan{{stroke("Red", {{0, 0, -6}, {0, 0, -4}, {0, 0, 6}})}};
    case 2: return solver::Plan{{stroke("Red", {{-3, 0, -6}, {-3, 0, -4}, {-3, 0, -1}, {0, 0, 3}, {3, 0, 6}})}};
    case 3:
      return solver::Plan{{stroke("Red", {{-3, 0, -7}, {-3, 0, -5}, {-3, 0, 7}}),
                           stroke("Blue", {{3, 0, -7}, {3, 0, -5}, {3, 0, 7}})}};
    default: return std::nullopt;
  }
}

struct FreshLaunch : GameFixture {
  FreshLaunch() : GameFixture(Game::assetsDir() / "levels", /*dailyTaken=*/false) {}
};

struct AutoplayTest : GameFixture {};

TEST_F(FreshLaunch, TakesTheDailyRewardLeavesTheHomePanelAndWinsLevelAfterLevel) {
  std::vector<int> asked;
  Autoplay demo(world, [&asked](int level) {
    asked.push_back(level);
    return handMadePlan(level);
  });
  game.boot();
  run.runSeconds(60.0);
  EXPECT_EQ(keys::read(world.settings(), keys::NewIn), 1) << "the daily reward was not taken";
  EXPECT_EQ(keys::read(world.settings(), keys::LevelNum), 3);  // three plans, three wins
  EXPECT_EQ(keys::read(world.settings(), keys::LoadLevel), 4);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4}));  // each level asked for once, in order
  ASSERT_TRUE(Canvas::canvasInhere);
  EXPECT_EQ(Canvas::canvasInhere->levelResource, 4);  // next taken after the third win
  // No plan for level 4: the demo waits there, its finger still on screen.
  EXPECT_TRUE(demo.playing());
  EXPECT_NE(world.find("Autoplay/Finger"), nullptr);
}

TEST_F(AutoplayTest, APlanStillBeingProvenIsWaitedForThenDrawn) {
  bool proving = true;
  int asked = 0;
  Autoplay demo(
      world,
      [&asked](int level) {
        ++asked;
        return handMadePlan(level);
      },
      [&proving](int) { return proving; });
  playLevel(1);
  run.runSeconds(4.0);  // past the look at the level: the demo would have drawn by now
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(world.pointer().held());
  EXPECT_EQ(keys::read(world.settings(), keys::LevelNum), 0);
  proving = false;
  run.runSeconds(6.0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(keys::read(world.settings(), keys::LevelNum), 1) << "the plan was not drawn once proven";
}

// With five keys two stay stored once the panel's three are spent: the demo goes on all the same.
TEST_F(AutoplayTest, OpensTheGiftBoxesWhileKeysLastThenLeavesForTheNextLevel) {
  keys::write(world.settings(), keys::AllKey, 5);
  Autoplay demo(world, handMadePlan);
  playLevel(1);
  const int coins = keys::read(world.settings(), keys::AllCoin);
  run.runSeconds(30.0);
  EXPECT_EQ(keys::read(world.settings(), keys::AllKey), 2) << "the boxes were not opened";
  EXPECT_GE(keys::read(world.settings(), keys::LevelNum), 2);  // then on to level 2, and won
  EXPECT_GT(keys::read(world.settings(), keys::AllCoin), coins);
}

TEST_F(AutoplayTest, ARealTouchHandsTheGameToThePlayerAtOnce) {
  Autoplay demo(world, handMadePlan);
  playLevel(1);
  run.runSeconds(0.5);  // the demo is still looking at the level
  ScriptedPointer player;
  demo.handOver(player);
  run.runFrames(2);
  EXPECT_FALSE(demo.playing());
  EXPECT_EQ(world.find("Autoplay"), nullptr) << "the demo's finger is still on screen";
  // The player wins the level by hand; the demo draws nothing and leaves the win panel up.
  const double t = now() + 0.5;
  player.down(t, screenOf({0, 1.5f, -6}));
  player.glideTo(t + 1.0, screenOf({0, 0, 6}));
  player.up(t + 1.05);
  run.runSeconds(15.0);
  EXPECT_EQ(keys::read(world.settings(), keys::LevelNum), 1);
  EXPECT_TRUE(world.find("Canvas")->findChild("WinPanel")->activeInHierarchy()) << "the demo took next";
}

TEST_F(AutoplayTest, ATouchMidStrokeLiftsTheDemosFingerBeforeThePlayersCounts) {
  Autoplay demo(world, handMadePlan);
  playLevel(1);
  while (!world.pointer().held() && now() < 5.0) run.runFrames(1);
  run.runSeconds(0.3);
  ASSERT_TRUE(world.pointer().held()) << "the demo never drew";
  ScriptedPointer player;
  const Vec2 touch{100.0f, 200.0f};
  player.down(now() + 0.02, touch);
  demo.handOver(player);
  run.runFrames(1);
  EXPECT_TRUE(world.pointer().released()) << "the demo's stroke should end as its finger leaves";
  run.runFrames(1);
  EXPECT_TRUE(world.pointer().pressed());
  EXPECT_EQ(world.pointer().position(), touch);
  run.runSeconds(3.0);  // the demo's plan is not drawn on
  EXPECT_TRUE(world.pointer().held());
  EXPECT_EQ(world.pointer().position(), touch);
}

// Red's plan runs it into blue: lost twice, the level is skipped with an advert the demo
// watches to its end and closes.
const testing::LevelFolder& headOnLevels() {
  static const testing::LevelFolder folder({{1, testing::kHeadOnLevel}, {2, testing::kHeadOnLevel}});
  return folder;
}

struct LosingPlan : GameFixture {
  LosingPlan() : GameFixture(headOnLevels().dir()) {}
};

TEST_F(LosingPlan, ALevelLostTwiceIsSkippedWithAnAdvertTheDemoCloses) {
  world.adNetwork().settings().viewerClosesAfter = -1.0f;  // only the close button closes it
  int asked = 0;
  Autoplay demo(world, [&asked](int level) -> std::optional<solver::Plan> {
    ++asked;
    if (level != 1) return std::nullopt;  // level 2: the demo waits there
    return solver::Plan{{stroke("Red", {{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 9}})}};
  });
  playLevel(1);
  run.runSeconds(40.0);
  EXPECT_GE(keys::read(world.settings(), keys::LevelNum), 1) << "level 1 was not skipped";
  EXPECT_FALSE(world.adNetwork().showing()) << "the advert was left open";
  EXPECT_EQ(asked, 2);  // levels 1 and 2, each asked for once
}

}  // namespace
}  // namespace sky
