// The level's account and the way on: coins, keys, the win panel, the next
// level in order and then at random, and the interstitial every third level.
#include "game/support/GameFixture.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/Canvas.h"
#include "game/play/CountUp.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sky {
namespace {

using testing::GameFixture;

// Drives the level's account by calling the canvas directly, with no flight: a test seeds the
// store, starts a level, reports coins, keys, a win or a loss, and reads the store and the panels.
// The seeding comes first so that the level starts on those figures. canvas() asks for the current
// canvas on each call, so it also follows a reload, after which the win flag is down again.
struct Outcome : GameFixture {
  Canvas& canvas() { return *Canvas::canvasInhere; }
  int stored(const char* key) { return world.settings().getInt(key); }
};

TEST_F(Outcome, AWinWithoutCoinsPaysFiveAndOpensTheWinPanelASecondLater) {
  world.settings().setInt("AllCoin", 40);
  playLevel(1);
  canvas().Victory();
  EXPECT_TRUE(canvas().isVic);
  EXPECT_EQ(stored("LevelNum"), 1);
  EXPECT_EQ(stored("LoadLevel"), 2);
  GameObject* win = world.find("Canvas")->findChild("WinPanel");
  run.runSeconds(0.95);
  EXPECT_FALSE(win->activeSelf());
  run.runSeconds(0.1);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_EQ(stored("AllCoin"), 45);  // stored at once; the labels count up to it
  EXPECT_NE(canvas().winCoins->text(), "+ 5");
  run.runSeconds(CountUp::kSeconds);
  EXPECT_EQ(canvas().winCoins->text(), "+ 5");
  EXPECT_EQ(canvas().Coin->text(), "45");
}

// A payout counts the HUD's balance up frame by frame, never past it, and it ends on the
// stored total within the count's time; a second payout meanwhile counts on from where it is.
TEST_F(Outcome, CoinTotalsCountUpToTheStoredBalance) {
  world.settings().setInt("AllCoin", 120);
  playLevel(1);
  EXPECT_EQ(canvas().Coin->text(), "120");
  canvas().WatchAdCoinsReward();
  EXPECT_EQ(stored("AllCoin"), 620);
  std::vector<int> seen;
  for (int frame = 0; frame < 20; ++frame) {
    run.runFrames(1);
    seen.push_back(std::stoi(canvas().Coin->text()));
  }
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GT(seen.front(), 120);
  EXPECT_LT(seen.front(), 620);
  canvas().WatchAdCoinsReward();  // mid-count
  run.runFrames(1);
  const int resumed = std::stoi(canvas().Coin->text());
  EXPECT_GE(resumed, seen.back());
  EXPECT_LT(resumed, 1120);
  run.runSeconds(CountUp::kSeconds + 0.02);
  EXPECT_EQ(canvas().Coin->text(), "1120");
  canvas().CoinShow();  // a single coin shows at once
  EXPECT_EQ(canvas().Coin->text(), "1121");
}

TEST_F(Outcome, PickedCoinsCountAtOnceComeBackOnAResetAndDoubleFivefold) {
  world.settings().setInt("AllCoin", 10);
  playLevel(1);
  for (int i = 0; i < 3; ++i) canvas().CoinShow();
  EXPECT_EQ(stored("AllCoin"), 13);
  canvas().CoinReturnShow();
  canvas().CoinReturnShow();  // a second call of the same reset takes nothing more
  EXPECT_EQ(stored("AllCoin"), 10);
  for (int i = 0; i < 3; ++i) canvas().CoinShow();
  canvas().Victory();
  run.runSeconds(1.1 + CountUp::kSeconds);
  EXPECT_EQ(canvas().winCoins->text(), "+ 3");
  EXPECT_EQ(stored("AllCoin"), 13);
  canvas().DoubleReward();
  EXPECT_EQ(stored("AllCoin"), 28);  // 15 more: 18 for the level
}

TEST_F(Outcome, ANegativeBalanceShowsZeroAndIsLeftAlone) {
  world.settings().setInt("AllCoin", -4);
  playLevel(1);
  canvas().CoinShow();
  EXPECT_EQ(canvas().Coin->text(), "0");
  EXPECT_EQ(stored("AllCoin"), -4);
}

TEST_F(Outcome, KeysCountOnlyWhenTheLevelIsWonAndFillTheGiftMeter) {
  world.settings().setInt("AllKey", 1);
  playLevel(1);
  canvas().KeyAccount();
  canvas().KeyAccount();  // two keys in one level still make one
  EXPECT_EQ(canvas().keyCount, 2);
  EXPECT_EQ(stored("AllKey"), 1);
  canvas().Victory();
  EXPECT_EQ(stored("AllKey"), 2);
  // Two stored keys fill the meter to 0.6, not to two thirds; the third fills it to 1.
  EXPECT_FLOAT_EQ(canvas().winGiftVolume->fillAmount(), 0.6f);
}

TEST_F(Outcome, ALossKeepsTheKeyOutOfTheStore) {
  world.settings().setInt("AllKey", 1);
  playLevel(1);
  canvas().KeyAccount();
  canvas().Failed();
  canvas().Victory();  // too late: the level is lost
  EXPECT_FALSE(canvas().isVic);
  EXPECT_EQ(stored("AllKey"), 1);
  EXPECT_EQ(stored("LevelNum"), 0);
}

TEST_F(Outcome, ThreeKeysOpenTheGiftBoxesInsteadOfTheNextLevel) {
  world.settings().setInt("AllKey", 2);
  playLevel(1);
  canvas().KeyAccount();
  canvas().Victory();
  run.runSeconds(1.1);
  EXPECT_FLOAT_EQ(canvas().winGiftVolume->fillAmount(), 1.0f);
  canvas().NextLevel();
  run.runFrames(1);
  EXPECT_TRUE(world.find("Canvas")->findChild("GiftPanel")->activeSelf());
  EXPECT_FALSE(world.find("Canvas")->findChild("WinPanel")->activeSelf());
  // A reload would bring a canvas with isVic false, so a flag still up shows that the level
  // stayed.
  EXPECT_TRUE(Canvas::canvasInhere->isVic);  // no reload
}

TEST_F(Outcome, NextLevelGoesInOrderThenAtRandomFromLevelNinetySeven) {
  const struct {
    int levelNum;  // before the win
    bool random;
  } cases[] = {{1, false}, {95, false}, {96, true}, {120, true}};
  for (const auto& c : cases) {
    world.settings().setInt("LevelNum", c.levelNum);
    world.settings().setInt("LoadLevel", c.levelNum + 1);
    world.settings().setInt("isStart", 1);
    game.bootIntoLevel();
    run.runFrames(1);
    canvas().Victory();
    // The win stores the level next in order even in the random cases, 98 for 96; NextLevel() then
    // replaces it.
    EXPECT_EQ(stored("LoadLevel"), c.levelNum + 2);
    canvas().NextLevel();
    const int load = stored("LoadLevel");
    if (c.random) {
      EXPECT_GE(load, 2) << c.levelNum;
      EXPECT_LE(load, 95) << c.levelNum;
      EXPECT_EQ(load, canvas().randomLevel);
    } else {
      EXPECT_EQ(load, c.levelNum + 2) << c.levelNum;
    }
    run.runFrames(1);  // the reload
    EXPECT_FALSE(Canvas::canvasInhere->isVic);
  }
}

TEST_F(Outcome, AnInterstitialFollowsEveryThirdLevelPassed) {
  for (int passed : {2, 3}) {
    world.settings().setInt("LevelNum", passed);
    world.settings().setInt("LoadLevel", passed + 1);
    world.settings().setInt("isStart", 1);
    game.bootIntoLevel();
    run.runSeconds(1.5);  // the interstitial has loaded
    // Counted just before the win, so that adverts shown earlier do not enter into the difference.
    const int before = world.adNetwork().advertsShown();
    canvas().Victory();
    run.runSeconds(1.1);
    EXPECT_EQ(world.adNetwork().advertsShown(), before + (passed + 1 == 3 ? 1 : 0)) << passed + 1;
    world.adNetwork().closeAdvert();
    run.runFrames(2);
  }
}

}  // namespace
}  // namespace sky
