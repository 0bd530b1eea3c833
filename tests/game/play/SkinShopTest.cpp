// The skin shop played with the finger on the real level scene: opening it, buying on each
// page, the unlock show's timeline and mask, picking a skin for the running level, the page
// slider, the language switch, and stored records that are damaged.
#include "game/play/CountUp.h"
#include "game/support/GameFixture.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Localisation.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/Canvas.h"
#include "game/play/PlaneTrigger.h"
#include "game/play/SkinController.h"
#include "game/play/SliderSkin.h"
#include "game/state/SaveData.h"

namespace sky {
namespace {

using testing::GameFixture;

// Drives the shop with taps and reads the outcome from three places that may change at different
// moments: the objects on screen, the stored settings and the log. A page holds nine slots, 0 to
// 8, and a skin's number over both pages is page * 9 + slot, so slot 4 of page 1 is skin 13.
struct SkinShop : GameFixture {
  GameObject& canvas() { return *world.find("Canvas"); }
  SkinController& shop() { return *SkinController::instence; }
  GameObject& slot(int page, int s) {
    return *item("SkinPanel/Plane/gameObject/SkinScrollView/Content").child(page)->child(s);
  }
  // Reads what the slot shows, not what is stored. A purchase is stored before it is revealed, so
  // the two differ while the unlock show runs.
  bool unlockedShown(int page, int s) { return slot(page, s).findChild("UnLock")->activeSelf(); }
  // Both buttons are named UnLockButton; the parent tells them apart. Btn is the one shown on page
  // 0, VIPButton the one shown on page 1.
  Button& standard() { return *item("SkinPanel/Plane/gameObject/Btn/UnLockButton").getComponent<Button>(); }
  Button& premium() { return *item("SkinPanel/Plane/gameObject/VIPButton/UnLockButton").getComponent<Button>(); }
  GameObject& mask() { return item("SkinPanel/Plane/gameObject/Mask"); }
  int coins() { return world.settings().getInt("AllCoin"); }
  // The fallback text makes a record that was never stored differ from an empty one.
  std::string record(int page) { return world.settings().getString("Plane_" + std::to_string(page), "(none)"); }
  // The skin child shown in the first plane slot of the level.
  int skinOnThePlanes() {
    // The children of a slot stand in skin order, so the index of the first active one is the skin
    // number; -1 means that no skin is shown.
    GameObject* slot0 = AllPlaneWin::JudgeInHere->gameObject().child(0);
    for (int i = 0; i < slot0->childCount(); ++i)
      if (slot0->child(i)->activeSelf()) return i;
    return -1;
  }
  // Counts the lines that contain the text anywhere, so a test gives just the fixed part of a
  // message.
  int loggedCount(const std::string& text) {
    const auto& lines = world.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  // Goes to page `p` the way a player does: a tap on its dot.
  void toPage(int p) { tap(*item("SkinPanel/Plane/gameObject/Dots").child(p)); }
};

TEST_F(SkinShop, OpensFromTheHomePanelWhichStaysHiddenAfterClosing) {
  world.settings().setInt("LoadLevel", 2);
  world.settings().setInt("LevelNum", 1);
  game.bootIntoLevel();  // a fresh launch: the home panel shows
  run.runFrames(1);
  ASSERT_TRUE(item("Home").activeSelf());
  tap("ShopButton");
  EXPECT_TRUE(item("SkinPanel/Plane").activeSelf());
  EXPECT_FALSE(item("Home").activeSelf());
  tap("SkinPanel/Plane/gameObject/CloseButton");
  EXPECT_FALSE(item("SkinPanel/Plane").activeSelf());
  EXPECT_FALSE(item("Home").activeSelf());
}

// The prices are 2000 and 5000. The cases stand one coin below each price and exactly on it, so
// 1999 buys nothing and 2000 is already enough for the standard button.
TEST_F(SkinShop, BalanceChecksOnlyEverDisableTheUnlockButtons) {
  const struct {
    int coins;
    bool standardOn, premiumOn;
  } cases[] = {{1999, false, false}, {2000, true, false}, {4999, true, false}, {5000, true, true}};
  for (const auto& c : cases) {
    // The balance must be stored before the level loads, because the buttons are set from it then
    // and later income does not switch them on.
    world.settings().setInt("AllCoin", c.coins);
    playLevel(1);
    EXPECT_EQ(standard().interactable(), c.standardOn) << c.coins;
    EXPECT_EQ(premium().interactable(), c.premiumOn) << c.coins;
  }
  // Coins earned while the shop is open enable nothing until the next refresh.
  world.settings().setInt("AllCoin", 0);
  playLevel(1);
  tap("ShopButton");
  // Four rewards take the balance from 0 to 2000, exactly the standard price, so the button stays
  // off for want of a refresh and not for want of coins.
  Canvas::canvasInhere->WatchAdCoinsReward();
  Canvas::canvasInhere->WatchAdCoinsReward();
  Canvas::canvasInhere->WatchAdCoinsReward();
  Canvas::canvasInhere->WatchAdCoinsReward();
  ASSERT_EQ(coins(), 2000);
  EXPECT_EQ(item("SkinPanel/Plane/gameObject/CoinNum").getComponent<Text>()->text(), "2000");  // the label follows
  EXPECT_FALSE(standard().interactable());
  shop().RefreshList();
  EXPECT_TRUE(standard().interactable());
}

TEST_F(SkinShop, BuyingWithExactlyTheStandardPriceStoresAtOnceAndRevealsAtTwoPointThreeSeconds) {
  world.settings().setInt("AllCoin", 2000);
  playLevel(1);
  tap("ShopButton");
  ASSERT_TRUE(standard().interactable());
  const Vec2 closeAt = centreOf(item("SkinPanel/Plane/gameObject/CloseButton"));
  // The time of the tap also bounds the wait below: if the click never came, the loop would end
  // after a second and the assertion on the mask would fail instead of the test hanging.
  const double tapped = now() + 0.02;
  finger.tap(tapped, centreOf(standard().gameObject()));
  // Run frame by frame to the click.
  while (!mask().activeSelf() && now() < tapped + 1.0) run.runFrames(1);
  ASSERT_TRUE(mask().activeSelf());
  // The show is timed from the frame in which the mask was first seen, not from the tap, which is
  // a little earlier.
  const double clicked = world.time().time();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(item("SkinPanel/Plane/gameObject/CoinNum").getComponent<Text>()->text(), "0");
  EXPECT_EQ(item("HUD/Coin").getComponent<Text>()->text(), "0");  // the HUD follows too
  EXPECT_FALSE(standard().interactable());
  const int chosen = shop()._unLockRandom;
  // Slot 0 is unlocked from the start, so the random choice can fall on slot 1 or higher but not
  // on 0.
  EXPECT_GE(chosen, 1);
  EXPECT_EQ(record(0), "{\"unLockData\":[0," + std::to_string(chosen) + "]}");  // before any show
  EXPECT_EQ(SaveData::unlockRoleSkin, (std::vector<int>{0, chosen}));
  // The mask lies over every control of the shop while the show runs.
  EXPECT_EQ(world.events().raycastAll(closeAt).front(), &mask());
  // Just short of the 2.3 seconds at which the slot is revealed, so here the skin is paid for and
  // stored but still looks locked.
  run.runSeconds(2.25);
  EXPECT_FALSE(unlockedShown(0, chosen));
  EXPECT_TRUE(mask().activeSelf());
  while (mask().activeSelf() && world.time().time() < clicked + 3.0) run.runFrames(1);
  // The tolerance is 0.025 seconds, a frame and a half at 60 frames a second, because the end can
  // be seen no finer than frame by frame.
  EXPECT_NEAR(world.time().time() - clicked, 2.3, 1.5 / 60.0);
  EXPECT_TRUE(unlockedShown(0, chosen));
  EXPECT_FALSE(slot(0, chosen).findChild("Lock")->activeSelf());
  EXPECT_FALSE(standard().interactable());  // 0 coins left
}

TEST_F(SkinShop, TheShowNeverHighlightsOneSlotTwiceInARow) {
  world.settings().setString("Plane_0", "{\"unLockData\":[0,1,2,3,4,5,6]}");  // two locked: 7 and 8
  world.settings().setInt("AllCoin", 2000);
  playLevel(1);
  tap("ShopButton");
  // _random holds the slot highlighted last. With 7 and 8 the only locked slots, a 7 here forces
  // the first highlight onto 8.
  shop()._random = 7;  // as if the last run ended on slot 7
  tap(standard().gameObject());
  std::vector<int> highlighted;
  for (int frame = 0; frame < 120; ++frame) {
    for (int s : {7, 8})
      if (slot(0, s).findChild("Bling")->activeSelf() && (highlighted.empty() || highlighted.back() != s))
        highlighted.push_back(s);
    run.runFrames(1);
  }
  // The loop below reads the first ten entries, so a shorter list has to stop the test here.
  ASSERT_GE(highlighted.size(), 10u);
  EXPECT_EQ(highlighted.front(), 8);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(highlighted[i], i % 2 == 0 ? 8 : 7) << i;
}

TEST_F(SkinShop, TheNinthSlotOfAPageSkipsTheCyclingAndLeavesBothButtonsOff) {
  // Slot 8 is the one slot left locked, so there is nothing to cycle through and the show lasts
  // 0.8 seconds instead of 2.3.
  world.settings().setString("Plane_1", "{\"unLockData\":[0,1,2,3,4,5,6,7]}");
  // Enough for two premium purchases. The 5000 left after the first would pay for another, so the
  // buttons can only be off because the page is full.
  world.settings().setInt("AllCoin", 10000);
  playLevel(1);
  tap("ShopButton");
  toPage(1);
  ASSERT_TRUE(item("SkinPanel/Plane/gameObject/VIPButton").activeSelf());
  ASSERT_FALSE(item("SkinPanel/Plane/gameObject/Btn").activeSelf());
  finger.tap(now() + 0.02, centreOf(premium().gameObject()));
  while (!mask().activeSelf() && now() < 2.0) run.runFrames(1);
  const double clicked = world.time().time();
  EXPECT_EQ(coins(), 5000);
  EXPECT_EQ(shop()._unLockRandom, 8);
  EXPECT_EQ(record(1), "{\"unLockData\":[0,1,2,3,4,5,6,7,8]}");
  while (mask().activeSelf() && world.time().time() < clicked + 2.0) run.runFrames(1);
  EXPECT_NEAR(world.time().time() - clicked, 0.8, 1.5 / 60.0);
  EXPECT_TRUE(unlockedShown(1, 8));
  EXPECT_FALSE(standard().interactable());
  EXPECT_FALSE(premium().interactable());
  // A full page starts no unlock, whatever the balance; the routine itself refuses too.
  tap(premium().gameObject());
  EXPECT_FALSE(mask().activeSelf());
  // Started directly, past the disabled button, to reach the routine's own check. It takes no
  // coins and logs one line; a count of 1 also shows that the tap before it did not start the
  // routine.
  shop().startRoutine(shop().PageUnlockSkin());
  EXPECT_EQ(coins(), 5000);
  EXPECT_EQ(loggedCount("has no locked skin left"), 1);
}

TEST_F(SkinShop, APickChangesThePlanesOfTheRunningLevelAndSurvivesARestart) {
  world.settings().setString("Plane_1", "{\"unLockData\":[4]}");
  playLevel(1);
  EXPECT_EQ(skinOnThePlanes(), 0);
  tap("ShopButton");
  toPage(1);
  run.runSeconds(0.5);  // the list glides to page 1
  tap(*slot(1, 4).findChild("UnLock"));
  // Page 1, slot 4: 1 * 9 + 4 = 13. The same number indexes the children of the plane slot and of
  // ShopPlaneModel.
  EXPECT_EQ(world.settings().getInt("FinalPick"), 13);
  EXPECT_EQ(skinOnThePlanes(), 13);
  EXPECT_TRUE(world.find("ShopPlaneModel")->child(13)->activeSelf());
  EXPECT_FALSE(world.find("ShopPlaneModel")->child(0)->activeSelf());
  EXPECT_FALSE(slot(0, 0).findChild("UnLock")->getComponent<Toggle>()->isOn());  // one pick at a time
  tap("SkinPanel/Plane/gameObject/CloseButton");
  // The judge watches the new skin's planes: a landing of theirs counts.
  ASSERT_EQ(AllPlaneWin::JudgeInHere->PlaneAllWin.size(), 1u);
  // Compares addresses: the trigger being judged must sit on the very plane that is shown, or a
  // landing of the new skin would not count.
  EXPECT_EQ(&AllPlaneWin::JudgeInHere->PlaneAllWin.front()->gameObject(),
            AllPlaneWin::JudgeInHere->gameObject().child(0)->child(13));
  playLevel(1);
  EXPECT_EQ(skinOnThePlanes(), 13);
  EXPECT_TRUE(slot(1, 4).findChild("UnLock")->getComponent<Toggle>()->isOn());
  EXPECT_TRUE(world.find("ShopPlaneModel")->child(13)->activeSelf());
}

TEST_F(SkinShop, TheFirstLevelOfARunFliesTheStoredPick) {
  world.settings().setString("Plane_1", "{\"unLockData\":[4]}");
  // No pick is made in this test, so the 13 can come only from the store.
  world.settings().setInt("FinalPick", 13);
  playLevel(1);
  EXPECT_EQ(skinOnThePlanes(), 13);
  EXPECT_TRUE(world.find("ShopPlaneModel")->child(13)->activeSelf());
}

TEST_F(SkinShop, APurchaseDuringALevelStaysPaidAfterTheWin) {
  // 2300 - 2000 leaves 300, and the win adds 5 for 305. A win that added to the balance held at
  // the level's start would give 2305 and hand the price back.
  world.settings().setInt("AllCoin", 2300);
  playLevel(1);
  tap("ShopButton");
  tap(standard().gameObject());
  ASSERT_EQ(coins(), 300);
  tap("SkinPanel/Plane/gameObject/CloseButton");
  Canvas::canvasInhere->Victory();
  // Waits out the win panel and its count-up, so that the label is read once it has reached the
  // final sum.
  run.runSeconds(1.2 + CountUp::kSeconds);  // the win panel: 5 coins for a level without pick-ups
  EXPECT_EQ(coins(), 305);
  EXPECT_EQ(item("HUD/Coin").getComponent<Text>()->text(), "305");
}

TEST_F(SkinShop, SliderTurnsThePageOnlyPastTheBiasedMiddle) {
  playLevel(1);
  tap("ShopButton");
  SliderSkin& slider = *item("SkinPanel/Plane/gameObject/SkinScrollView").getComponent<SliderSkin>();
  ScrollRect& list = *slider._curRect;
  // Position 0 is page 0 and position 1 is page 1. From page 0 the list turns somewhere between
  // 0.44 and 0.46, from page 1 between 0.56 and 0.54, so a drag of a little under half the way is
  // enough in both directions. 1.2 and -0.3 lie beyond the ends and settle on the nearest page.
  const struct {
    int from;
    float releasedAt;
    int page;
  } cases[] = {{0, 0.44f, 0}, {0, 0.46f, 1}, {1, 0.56f, 1}, {1, 0.54f, 0}, {0, 0.0f, 0}, {1, 1.2f, 1}, {0, -0.3f, 0}};
  for (const auto& c : cases) {
    toPage(c.from);
    run.runSeconds(0.5);
    ASSERT_NEAR(list.normalizedPosition(), static_cast<float>(c.from), 1e-3f);
    const PointerEvent e;
    // The handlers are called directly, with the position set between them, so the release happens
    // at exactly the value of the case, which a finger drag could not promise.
    slider.onBeginDrag(e);
    list.setNormalizedPosition(c.releasedAt);
    slider.onEndDrag(e);
    run.runSeconds(0.6);
    EXPECT_NEAR(list.normalizedPosition(), static_cast<float>(c.page), 1e-3f) << c.from << " " << c.releasedAt;
    EXPECT_EQ(shop().nowIndex, c.page) << c.from << " " << c.releasedAt;
    EXPECT_EQ(item("SkinPanel/Plane/gameObject/VIPButton").activeSelf(), c.page == 1);
    GameObject& dots = item("SkinPanel/Plane/gameObject/Dots");
    EXPECT_TRUE(dots.child(c.page)->getComponent<Toggle>()->isOn());
    EXPECT_FALSE(dots.child(c.page)->findChild("Another")->activeSelf());
    // 1 - page is the other dot, which holds because there are two pages.
    EXPECT_TRUE(dots.child(1 - c.page)->findChild("Another")->activeSelf());
  }
  EXPECT_GE(loggedCount("当前滑动的目标位置："), 7);
}

TEST_F(SkinShop, AFingerDragAcrossTheListTurnsThePage) {
  playLevel(1);
  tap("ShopButton");
  const Rect view = item("SkinPanel/Plane/gameObject/SkinScrollView").getComponent<RectTransform>()->screenRect();
  // Starts at 80% of the width and moves left by 60%, ending at 20%, so the whole drag stays
  // inside the list.
  const Vec2 from = view.min + view.size * Vec2(0.8f, 0.5f);
  finger.drag(now() + 0.05, from, from - Vec2(view.size.x * 0.6f, 0.0f), 0.3);
  run.runSeconds(1.0);
  EXPECT_EQ(shop().nowIndex, 1);
  EXPECT_TRUE(item("SkinPanel/Plane/gameObject/VIPButton").activeSelf());
  EXPECT_FALSE(item("SkinPanel/Plane/gameObject/Btn").activeSelf());
  EXPECT_EQ(loggedCount("页数索引比例:"), 1);
}

TEST_F(SkinShop, TheLanguageSwitchWrapsBothWaysAndIsStored) {
  playLevel(1);
  tap("LanguageBack");
  // One step back from English, index 0, wraps to 4, the last of the languages; the step forward
  // from 4 further down wraps to 0.
  EXPECT_EQ(world.settings().getInt("CurrentLanguage"), 4);
  EXPECT_EQ(world.localisation().language(), "Portuguese");
  EXPECT_EQ(item("HUD/LanguageText").getComponent<Text>()->text(), "Portuguese");
  playLevel(1);  // a restart keeps it
  EXPECT_EQ(world.localisation().language(), "Portuguese");
  tap("LanguageNext");
  EXPECT_EQ(world.settings().getInt("CurrentLanguage"), 0);
  tap("LanguageNext");
  EXPECT_EQ(world.localisation().language(), "Chinese");
  // A stored index that is no language steps from English.
  world.settings().setInt("CurrentLanguage", 7);
  playLevel(1);
  tap("LanguageNext");
  // 7 is read as English, index 0, and the step leads to 1. Wrapping 7 + 1 round the five
  // languages would have given 3.
  EXPECT_EQ(world.settings().getInt("CurrentLanguage"), 1);
}

// A record longer than nine slots can make is damaged even when it is JSON: read as the
// default one, said in one short line.
TEST_F(SkinShop, AStoredRecordLongerThanARecordCanBeIsReadAsDamaged) {
  // Valid JSON that would read as slots 3 and 5; the 4096 spaces make its length the one thing
  // wrong with it.
  world.settings().setString("Plane_1", "{\"unLockData\":[3," + std::string(4096, ' ') + "5]}");
  playLevel(1);
  EXPECT_EQ(loggedCount("Stored Plane_1 is not an unlock record"), 1);
  // The damaged record alone is over 4000 characters, so this limit fails if its text is copied
  // into the log.
  for (const std::string& line : world.log().lines()) EXPECT_LT(line.size(), 400u);
  EXPECT_FALSE(unlockedShown(1, 3));
}

TEST_F(SkinShop, DamagedStoredSkinStateIsReadSafely) {
  world.settings().setInt("FinalPick", 99);
  world.settings().setString("Plane_0", "{oops");
  // 12 and -1 are outside 0 to 8 and the second 3 is a repeat, so 3 and 5 remain. Unlike Plane_0,
  // which cannot be parsed and falls back to slot 0 alone, this record keeps its good entries.
  world.settings().setString("Plane_1", "{\"unLockData\":[3,12,3,-1,5]}");
  playLevel(1);
  EXPECT_EQ(SaveData::finalPick, 0);
  EXPECT_EQ(skinOnThePlanes(), 0);
  EXPECT_EQ(world.settings().getInt("FinalPick"), 99);  // kept until the player picks
  EXPECT_EQ(loggedCount("FinalPick 99"), 1);
  EXPECT_EQ(loggedCount("Stored Plane_0 is not an unlock record"), 1);
  EXPECT_EQ(loggedCount("Stored Plane_1 lists slots"), 1);
  EXPECT_EQ(shop().planeData[0].unLockData, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(shop().planeData[1].unLockData, (std::vector<std::int32_t>{3, 5}));
  EXPECT_TRUE(unlockedShown(0, 0));
  EXPECT_TRUE(unlockedShown(1, 3));
  EXPECT_TRUE(unlockedShown(1, 5));
  // Skin numbers over both pages: 0 from page 0, then 9 + 3 = 12 and 9 + 5 = 14 from page 1.
  EXPECT_EQ(SaveData::unlockRoleSkin, (std::vector<int>{0, 12, 14}));
}

TEST_F(SkinShop, TheShopButtonIsOffDuringAFlightAndOnWhenItEnds) {
  playLevel(1);
  Button& shopButton = *item("ShopButton").getComponent<Button>();
  // draw gives the time at which the finger lifts; the flight follows the lift, so just after it
  // the plane is under way.
  const double lift = draw({world.findWithTag("Red")->transform().position(), {0, 0, -3}, {0, 0, 0}}, now() + 0.1);
  runUntil(lift + 0.05);
  EXPECT_FALSE(shopButton.interactable());
  tap(shopButton.gameObject());
  EXPECT_FALSE(item("SkinPanel/Plane").activeSelf());
  run.runSeconds(1.5);
  EXPECT_TRUE(shopButton.interactable());
  tap(shopButton.gameObject());
  EXPECT_TRUE(item("SkinPanel/Plane").activeSelf());
}

}  // namespace
}  // namespace sky
