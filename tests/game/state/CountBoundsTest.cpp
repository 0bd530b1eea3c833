// Stored counts at the edge of what the store holds: a win, a coin, a key or a mission count
// stops at the bound instead of wrapping round to a negative number.
#include "game/support/GameFixture.h"

#include <climits>

#include "engine/store/SaveStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/play/Canvas.h"
#include "game/play/GameManager.h"
#include "game/state/Counts.h"

namespace sky {
namespace {

using testing::GameFixture;

struct CountBounds : GameFixture {
  Canvas& canvas() { return *Canvas::canvasInhere; }
  int stored(const char* key) { return world.settings().getInt(key); }
};

TEST_F(CountBounds, AWinAtTheLargestStoredNumbersKeepsThem) {
  playLevel(1);
  world.settings().setInt("LevelNum", INT_MAX);  // a hand-edited store, read at this level's start
  world.settings().setInt("LoadLevel", INT_MAX);
  world.settings().setInt("AllCoin", INT_MAX - 2);
  world.saves().saveIntArray("nowMissionState", {INT_MAX, INT_MAX, 0, 0});
  world.loadScene(world.activeSceneName());
  run.runSeconds(0.5);
  EXPECT_EQ(canvas().levelShow->text(), std::to_string(INT_MAX));
  GameManager::instance->SetMissionStates(0);
  GameManager::instance->SetMissionStates(1);
  canvas().KeyAccount();
  canvas().Victory();
  run.runSeconds(1.1);  // the win panel pays five coins
  EXPECT_EQ(stored("LevelNum"), INT_MAX);
  EXPECT_EQ(stored("LoadLevel"), INT_MAX);
  EXPECT_EQ(stored("AllCoin"), INT_MAX);
  EXPECT_EQ(world.saves().loadIntArray("nowMissionState", {}), (std::vector<int>{INT_MAX, INT_MAX, 0, 0}));
  canvas().WatchAdCoinsReward();
  EXPECT_EQ(stored("AllCoin"), INT_MAX);
}

TEST_F(CountBounds, LevelsStopAtTheHighestLevelAndCoinsAtTheLargestBalance) {
  playLevel(counts::kMaxLevel);  // as --level 1000000000 starts
  world.settings().setInt("AllCoin", INT_MAX - 1);
  world.settings().setInt("AllKey", INT_MAX);
  canvas().CoinShow();
  canvas().CoinShow();
  canvas().KeyAccount();
  EXPECT_EQ(canvas().keyCount, INT_MAX);
  canvas().Victory();
  EXPECT_EQ(stored("LevelNum"), counts::kMaxLevel);
  EXPECT_EQ(stored("LoadLevel"), counts::kMaxLevel);
  EXPECT_EQ(stored("AllCoin"), INT_MAX);
  canvas().DoubleReward();
  EXPECT_EQ(stored("AllCoin"), INT_MAX);
}

TEST(Counts, AdditionsStopAtTheirBounds) {
  EXPECT_EQ(counts::add(5, 3), 8);
  EXPECT_EQ(counts::add(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(counts::add(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(counts::add(counts::kMaxLevel - 1, 5, counts::kMaxLevel), counts::kMaxLevel);
  EXPECT_EQ(counts::add(INT_MAX, 1, counts::kMaxLevel), INT_MAX);  // past the bound already: left as it is
  EXPECT_EQ(counts::add(INT_MAX, -1, counts::kMaxLevel), counts::kMaxLevel);
  EXPECT_EQ(counts::times(INT_MAX / 2, 5), INT_MAX);
  EXPECT_EQ(counts::times(-INT_MAX / 2, 5), INT_MIN);
}

}  // namespace
}  // namespace sky
