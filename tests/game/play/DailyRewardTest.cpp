// The daily reward played with the finger on the real level scene: when it opens, the card
// turn and its prize, adverts for more cards, the payout when the prizes are taken, the
// trial skin worn by the level's planes, and a level scene left with the panel open.
#include "game/play/CountUp.h"
#include "game/support/GameFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/adnet/AdNetwork.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/Canvas.h"
#include "game/play/DailySignIn.h"
#include "game/state/SaveData.h"

namespace sky {
namespace {

using testing::GameFixture;

struct Daily : GameFixture {
  Daily() : GameFixture(Game::assetsDir() / "levels", /*dailyTaken=*/false) {}
  std::string part(const std::string& path) { return "DailyPanel/DailyLotteryPanel/" + path; }
  std::string card(int i) { return part("DailyLottery/Cards/Card" + std::to_string(i)); }
  bool shown(const std::string& path) { return item(path).activeInHierarchy(); }
  bool open() { return shown("DailyPanel/DailyLotteryPanel"); }
  // The face card `i` shows: 0 coins, 1 trial skin, -1 none (still face down).
  int face(int i) {
    GameObject& faces = item(card(i) + "/Faces");
    for (int f = 0; f < 2; ++f)
      if (faces.child(f)->activeSelf()) return f;
    return -1;
  }
  DailySignIn& daily() { return *DailySignIn::instence; }
  int coins() { return world.settings().getInt("AllCoin"); }
  int logged(const std::string& text) {
    const auto& lines = world.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  // The level's planes all wear this skin (-1 if no plane or mixed).
  int skinOnThePlanes() {
    int worn = -1;
    GameObject& judge = AllPlaneWin::JudgeInHere->gameObject();
    for (int s = 0; s < judge.childCount(); ++s) {
      GameObject* slot = judge.child(s);
      int shownHere = -1;
      for (int i = 0; i < slot->childCount(); ++i)
        if (slot->child(i)->activeSelf()) shownHere = i;
      if (s > 0 && shownHere != worn) return -1;
      worn = shownHere;
    }
    return worn;
  }
  // Every skin of both pages unlocked: every card is coins.
  void unlockEverySkin() {
    world.settings().setString("Plane_0", R"({"unLockData":[0,1,2,3,4,5,6,7,8]})");
    world.settings().setString("Plane_1", R"({"unLockData":[0,1,2,3,4,5,6,7,8]})");
  }
  // Turns card `i` and waits for its half turn to end.
  void turn(int i) {
    tap(card(i));
    run.runSeconds(1.0);
  }
  // Watches an advert for another card through the panel's button.
  void watchAdvert(double seconds = 6.0) {
    world.adNetwork().settings().viewerClosesAfter = static_cast<float>(seconds);
    tap(part("AdRetry"));
    run.runSeconds(seconds + 1.5);  // and the next advert loads
  }
  void stampLastTime(std::chrono::seconds ago) {
    world.settings().setInt("NewIn", 1);
    world.settings().setString("LastTime", formatDateTime(clock->now() - ago));
  }
};

TEST_F(Daily, OpensOnFirstLaunchAndAgainOnceADayHasPassed) {
  world.settings().setString("LastTime", "not a date");  // not read before the first reward
  playLevel(1);
  EXPECT_TRUE(open());
  EXPECT_EQ(logged("Stored setting \"LastTime\" is not a date-time"), 0);

  using std::chrono::seconds;
  const struct {
    seconds ago;
    bool opens;
  } cases[] = {{seconds(86399), false}, {seconds(86400), true}, {seconds(3 * 86400), true},
               {seconds(0), false},     {seconds(-86399), false},  // a stamp ahead of the clock
               {seconds(-86400), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ago.count());
    stampLastTime(c.ago);
    playLevel(1);
    EXPECT_EQ(open(), c.opens);
    EXPECT_EQ(daily().isTurn, c.opens);
  }
}

TEST_F(Daily, AnUnreadableLastTimeCountsAsNowWithOneLogLine) {
  world.settings().setInt("NewIn", 1);
  world.settings().setString("LastTime", "2026/06/14 12:00");
  playLevel(1);
  EXPECT_FALSE(open());
  EXPECT_EQ(logged("Stored setting \"LastTime\" is not a date-time"), 1);
}

TEST_F(Daily, ACardTurnsInASecondThenShowsItsPrizeAndASecondCardWaits) {
  unlockEverySkin();
  playLevel(1);
  ASSERT_TRUE(open());
  Transform& turning = item(card(1)).transform();
  // Degrees turned about the upright axis.
  auto angle = [&turning] {
    const Vec3 side = turning.localRotation() * Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 up = turning.localRotation() * Vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);  // upright all the way
    return std::acos(std::clamp(side.x, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
  };
  tap(card(1));
  EXPECT_TRUE(shown(part("DailyLottery/Mask")));
  EXPECT_TRUE(shown(part("AdRetry")));
  EXPECT_TRUE(shown(part("Receive")));
  const double tapped = now();
  const float first = angle();
  run.runSeconds(0.25);
  EXPECT_NEAR(angle() - first, 45.0f, 1.0f);  // linear: 180 degrees in the second
  run.runSeconds(0.25);
  EXPECT_NEAR(angle() - first, 90.0f, 1.0f);
  daily().TurnCard();  // another press while it turns does nothing
  EXPECT_EQ(face(1), -1);
  EXPECT_TRUE(item(card(1) + "/Back").activeSelf());
  runUntil(tapped + 0.85);
  EXPECT_EQ(face(1), -1);
  runUntil(tapped + 1.0);
  EXPECT_EQ(face(1), 0);  // every skin unlocked: coins
  EXPECT_FALSE(item(card(1) + "/Back").activeSelf());
  EXPECT_EQ(daily().rewards, (std::vector<int>{0}));
  EXPECT_EQ(logged("随机到的奖励0"), 1);
  EXPECT_EQ(face(0), -1);
  EXPECT_EQ(face(2), -1);
  EXPECT_EQ(coins(), 0);  // nothing is paid until the prizes are taken
  tap(card(0));           // the mask covers the other cards
  run.runSeconds(1.1);
  EXPECT_EQ(face(0), -1);
}

TEST_F(Daily, TakingThePrizesPaysThemStampsTheTimeAndCloses) {
  unlockEverySkin();
  world.settings().setInt("AllCoin", 10);
  clock->set(*parseDateTime("2026-03-01 08:30:00"));
  playLevel(1);
  turn(0);
  tap(part("Receive"));
  EXPECT_FALSE(open());
  EXPECT_EQ(coins(), 210);
  run.runSeconds(CountUp::kSeconds);  // the HUD counts up to it
  EXPECT_EQ(Canvas::canvasInhere->Coin->text(), "210");
  EXPECT_EQ(world.settings().getInt("NewIn"), 1);
  EXPECT_EQ(world.settings().getString("LastTime"), "2026-03-01 08:30:00");
  playLevel(1);
  EXPECT_FALSE(open());  // not again for a day
  clock->set(*parseDateTime("2026-03-02 08:30:00"));
  playLevel(1);
  EXPECT_TRUE(open());
}

TEST_F(Daily, ATrialSkinOnTheFirstCardMakesTheRestCoinsAndTheThirdCardClosesByItself) {
  world.settings().setInt("AllCoin", 100);
  // Reloading the scene while the panel is open pays nothing, so turn first cards until one
  // holds a skin.
  for (int attempt = 0; attempt < 30; ++attempt) {
    playLevel(1);
    run.runSeconds(1.5);  // an advert is ready
    turn(0);
    if (daily().rewards.back() == 1) break;
  }
  ASSERT_EQ(daily().rewards, (std::vector<int>{1}));
  EXPECT_EQ(face(0), 1);
  EXPECT_EQ(coins(), 100);
  EXPECT_FALSE(world.settings().hasKey("NewIn"));
  const int skin = daily().skinNum;
  EXPECT_EQ(item(card(0) + "/Faces/Skin/Picture").getComponent<Image>()->activeSprite(),
            "planeImage/skin_" + std::to_string(skin + 1));
  EXPECT_EQ(logged("试用皮肤：" + std::to_string(skin)), 1);
  EXPECT_NE(skin, 0);  // skin 0 is the player's from the start: never a trial

  watchAdvert();
  EXPECT_FALSE(shown(part("DailyLottery/Mask")));
  turn(1);
  watchAdvert();
  turn(2);
  EXPECT_EQ(daily().rewards, (std::vector<int>{1, 0, 0}));
  EXPECT_FALSE(shown(part("AdRetry")));  // closing: nothing more to press
  EXPECT_FALSE(shown(part("Receive")));
  EXPECT_TRUE(open());
  run.runSeconds(1.1);
  EXPECT_FALSE(open());
  EXPECT_EQ(coins(), 500);
  EXPECT_EQ(skinOnThePlanes(), skin);
  EXPECT_EQ(logged("更换飞机模型"), 1);
  // Worn for this level only: not unlocked, not picked.
  EXPECT_EQ(world.settings().getString("Plane_0", "(none)"), "(none)");
  EXPECT_EQ(world.settings().getString("Plane_1", "(none)"), "(none)");
  EXPECT_EQ(SaveData::finalPick, 0);
  playLevel(1);
  EXPECT_EQ(skinOnThePlanes(), 0);
}

TEST_F(Daily, AnAdvertClosedEarlyAddsNoCard) {
  unlockEverySkin();
  playLevel(1);
  run.runSeconds(1.5);
  turn(0);
  watchAdvert(2.0);
  EXPECT_EQ(daily().adTimes, 0);
  EXPECT_TRUE(shown(part("DailyLottery/Mask")));
  daily().TurnCard();
  run.runSeconds(1.1);
  EXPECT_EQ(daily().rewards.size(), 1u);
}

TEST_F(Daily, TwoAdvertsInARowAllowOneCardThatClosesTheVisit) {
  unlockEverySkin();
  playLevel(1);
  run.runSeconds(1.5);
  turn(0);
  watchAdvert();
  watchAdvert();
  EXPECT_EQ(daily().adTimes, 2);
  turn(2);
  run.runSeconds(1.1);
  EXPECT_FALSE(open());
  EXPECT_EQ(coins(), 400);
}

TEST_F(Daily, PrizesTakenWhileACardStillTurnsArePaidOnce) {
  unlockEverySkin();
  playLevel(1);
  run.runSeconds(1.5);
  turn(0);
  watchAdvert();
  watchAdvert();
  tap(card(1));
  tap(part("Receive"));  // before the card has turned: only the first card is paid
  EXPECT_EQ(coins(), 200);
  run.runSeconds(2.5);  // the turn ends and its delayed close comes and goes
  EXPECT_EQ(coins(), 200);
  EXPECT_FALSE(open());
}

TEST_F(Daily, LeavingTheSceneWithThePanelOpenPaysAndWritesNothing) {
  unlockEverySkin();
  world.settings().setInt("AllCoin", 30);
  playLevel(1);
  turn(0);
  playLevel(1);
  EXPECT_EQ(coins(), 30);
  EXPECT_FALSE(world.settings().hasKey("NewIn"));
  EXPECT_FALSE(world.settings().hasKey("LastTime"));
  EXPECT_TRUE(open());  // again, with fresh cards
  EXPECT_EQ(face(0), -1);
  EXPECT_TRUE(daily().rewards.empty());
}

TEST_F(Daily, TheShopLeavesOnlyLockedSkinsToDraw) {
  world.settings().setString("Plane_1", R"({"unLockData":[2,5]})");
  playLevel(1);
  const std::vector<int>& locked = daily().lockSkin;
  EXPECT_EQ(locked.size(), 15u);
  for (int unlocked : {0, 11, 14}) EXPECT_EQ(std::count(locked.begin(), locked.end(), unlocked), 0) << unlocked;
  EXPECT_EQ(std::count(locked.begin(), locked.end(), 17), 1);
}

}  // namespace
}  // namespace sky
