// The gift boxes played with the finger on the real level scene: the way in after a win with
// three keys, opening boxes, the keys running out, the advert's three more keys, the best
// prize (a locked skin, or 1000 coins once all are unlocked), the coin flight's timeline and
// the way on to the next level.
#include "game/support/GameFixture.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/adnet/AdNetwork.h"
#include "engine/device/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/AdsManager.h"
#include "game/play/Canvas.h"
#include "game/play/Middleware.h"
#include "game/play/RewardBox.h"
#include "game/play/RewardManager.h"
#include "game/play/SkinController.h"
#include "game/state/SaveData.h"

namespace sky {
namespace {

using testing::GameFixture;

constexpr const char* kAllButOne = R"({"unLockData":[0,1,2,3,4,5,6,7,8]})";

struct GiftBoxes : GameFixture {
  Canvas& canvas() { return *Canvas::canvasInhere; }
  GameObject& panel() { return item("GiftPanel"); }
  RewardManager& gifts() { return *RewardManager::instance; }
  int stored(const char* key) { return world.settings().getInt(key); }
  int plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : audio.plays()) n += e.clip == clip && e.kind == HeadlessAudio::Event::Kind::Play ? 1 : 0;
    return n;
  }
  // The nine boxes, in the order they were made.
  std::vector<GameObject*> boxes() {
    GameObject& list = item("GiftPanel/Card/RewardList");
    std::vector<GameObject*> out;
    for (int i = 0; i < list.childCount(); ++i) out.push_back(list.child(i));
    return out;
  }
  RewardBox& reward(GameObject* box) { return *box->getComponent<RewardBox>(); }
  GameObject* best() {
    for (GameObject* b : boxes())
      if (reward(b).type != RewardType::Normal) return b;
    return nullptr;
  }
  std::vector<GameObject*> ordinary() {
    std::vector<GameObject*> out;
    for (GameObject* b : boxes())
      if (reward(b).type == RewardType::Normal) out.push_back(b);
    return out;
  }
  // Opens a box the way a player does: a tap on its closed box.
  void open(GameObject* box) { tap(*box->findChild("Button")); }
  bool shown(const char* path) { return item(path).activeInHierarchy(); }
  bool hintOut() { return shown("GiftPanel/Card/Tips/KeysOut") && !shown("GiftPanel/Card/Tips/KeysLeft"); }
  int keyIconsShown() {
    GameObject& row = item("GiftPanel/Card/RewardKey");
    int n = 0;
    for (int i = 0; i < row.childCount(); ++i) n += row.child(i)->activeSelf() ? 1 : 0;
    return n;
  }
  // Whether an item is on screen at its full size, where a finger can reach it.
  bool offered(const char* path) {
    GameObject& o = item(path);
    if (!o.activeInHierarchy()) return false;
    const Rect r = o.getComponent<RectTransform>()->screenRect();
    const Vec2 screen = world.events().screenSize();
    const Vec2 c = r.center();
    return r.size.x > 10.0f && c.x > 0 && c.y > 0 && c.x < screen.x && c.y < screen.y;
  }
  // A win in level 1 by Victory, then the win panel's next button tapped.
  void winAndGoOn(int keys) {
    world.settings().setInt("AllKey", keys);
    playLevel(1);
    canvas().Victory();
    run.runSeconds(1.2);
    tap(item("WinPanel/Card/NextButton"));
    run.runFrames(2);
  }
  // Asks for the panel's advert with the finger and watches it for `seconds`.
  void watchAdvert(double seconds) {
    world.adNetwork().settings().viewerClosesAfter = static_cast<float>(seconds);
    tap(item("GiftPanel/Card/ButtonBar/MoreKeysButton"));
    run.runSeconds(seconds + 0.3);
  }
};

TEST_F(GiftBoxes, AWonLevelWithThreeKeysOpensTheBoxesAndTheirWayOnLoadsTheNextLevel) {
  world.settings().setInt("AllKey", 3);
  world.settings().setInt("AllCoin", 10);
  playLevel(1);
  GameObject* red = world.findWithTag("Red");
  finger.drag(now() + 0.1, screenOf(red->transform().position()), screenOf({0.0f, 0.0f, 6.0f}), 1.0).up(now() + 1.2);
  while (!canvas().isVic && now() < 8.0) run.runFrames(1);
  ASSERT_TRUE(canvas().isVic);
  run.runSeconds(1.2);
  ASSERT_TRUE(shown("WinPanel"));
  tap(item("WinPanel/Card/NextButton"));
  run.runFrames(2);
  EXPECT_FALSE(shown("WinPanel"));
  ASSERT_TRUE(shown("GiftPanel"));

  // On entry: nine closed boxes, three keys, the best prize (a locked skin) on show, and the
  // advert and decline buttons, but not the continue button.
  ASSERT_EQ(boxes().size(), 9u);
  EXPECT_EQ(ordinary().size(), 8u);
  ASSERT_NE(best(), nullptr);
  EXPECT_EQ(reward(best()).type, RewardType::Role);
  EXPECT_TRUE(shown("GiftPanel/Card/BestContent/BestRole"));
  EXPECT_FALSE(shown("GiftPanel/Card/BestContent/BestCoin"));
  EXPECT_FALSE(shown("GiftPanel/Card/BestContent/bestGet"));
  EXPECT_EQ(keyIconsShown(), 3);
  EXPECT_TRUE(offered("GiftPanel/Card/ButtonBar/MoreKeysButton"));
  EXPECT_TRUE(offered("GiftPanel/Card/ButtonBar/NoButton"));
  EXPECT_FALSE(shown("GiftPanel/Card/ButtonBar/ContinueButton"));
  EXPECT_EQ(item("GiftPanel/Card/CoinNum").getComponent<Text>()->text(), "15");  // the win's five included
  for (GameObject* b : ordinary()) {
    EXPECT_GE(reward(b).result, 100);
    EXPECT_LE(reward(b).result, 199);
  }

  // Three ordinary boxes: the keys go out from the last icon, "AllKey" reaches 0.
  const std::vector<GameObject*> coinsBoxes = ordinary();
  int paid = 0;
  for (int i = 0; i < 3; ++i) {
    open(coinsBoxes[static_cast<std::size_t>(i)]);
    paid += reward(coinsBoxes[static_cast<std::size_t>(i)]).result;
    EXPECT_EQ(stored("AllKey"), 2 - i);
    EXPECT_EQ(keyIconsShown(), 2 - i);
    EXPECT_FALSE(item("GiftPanel/Card/RewardKey").child(2)->activeSelf());  // the last goes first
  }
  EXPECT_EQ(keyIconsShown(), 0);
  EXPECT_FALSE(shown("GiftPanel/Card/BestContent/bestGet"));  // ordinary boxes are no best prize
  EXPECT_FALSE(hintOut());
  run.runSeconds(1.5);
  EXPECT_TRUE(hintOut());
  EXPECT_EQ(stored("AllCoin"), 15 + paid);
  EXPECT_EQ(canvas().Coin->text(), std::to_string(15 + paid));  // the HUD follows
  run.runSeconds(2.5);
  EXPECT_TRUE(offered("GiftPanel/Card/ButtonBar/MoreKeysButton"));
  EXPECT_TRUE(offered("GiftPanel/Card/ButtonBar/NoButton"));
  EXPECT_FALSE(shown("GiftPanel/Card/ButtonBar/ContinueButton"));

  // The advert gives three keys on the panel only: three more boxes leave "AllKey" at 0.
  watchAdvert(6.0);
  EXPECT_EQ(gifts()._rewardNum, 3);
  EXPECT_EQ(keyIconsShown(), 3);
  EXPECT_FALSE(hintOut());
  EXPECT_EQ(stored("AllKey"), 0);
  run.runSeconds(0.6);
  EXPECT_TRUE(offered("GiftPanel/Card/ButtonBar/MoreKeysButton"));  // still on offer
  for (int i = 3; i < 6; ++i) open(coinsBoxes[static_cast<std::size_t>(i)]);
  EXPECT_EQ(stored("AllKey"), 0);
  run.runSeconds(4.0);
  EXPECT_TRUE(hintOut());
  EXPECT_TRUE(offered("GiftPanel/Card/ButtonBar/MoreKeysButton"));  // six opened: the advert stays
  EXPECT_TRUE(offered("GiftPanel/Card/ButtonBar/NoButton"));

  // A second advert and the last three boxes: only the continue button is left.
  watchAdvert(6.0);
  for (int i = 6; i < 8; ++i) open(coinsBoxes[static_cast<std::size_t>(i)]);
  open(best());
  EXPECT_EQ(stored("AllKey"), 0);
  run.runSeconds(2.0);
  EXPECT_FALSE(shown("GiftPanel/Card/ButtonBar/MoreKeysButton"));
  EXPECT_FALSE(shown("GiftPanel/Card/ButtonBar/NoButton"));
  EXPECT_TRUE(offered("GiftPanel/Card/ButtonBar/ContinueButton"));
  const int allOrdinary = std::accumulate(coinsBoxes.begin(), coinsBoxes.end(), 0,
                                          [&](int sum, GameObject* b) { return sum + reward(b).result; });
  EXPECT_EQ(stored("AllCoin"), 15 + allOrdinary);

  // Continue: the level that the victory stored loads, with no keys.
  tap(item("GiftPanel/Card/ButtonBar/ContinueButton"));
  run.runFrames(2);
  EXPECT_FALSE(canvas().isVic);
  EXPECT_EQ(canvas().levelResource, 2);
  EXPECT_FALSE(shown("GiftPanel"));
  GameObject& hudKeys = item("HUD/Keys");
  for (int i = 0; i < hudKeys.childCount(); ++i)
    EXPECT_EQ(hudKeys.child(i)->getComponent<Image>()->activeSprite(), "icon/keyEmpty");
  // A key picked up in flight counts from 0, and the next win, with one key, goes straight on.
  canvas().KeyAccount();
  EXPECT_EQ(item("HUD/Keys").child(0)->getComponent<Image>()->activeSprite(), "icon/key");
  canvas().Victory();
  EXPECT_EQ(stored("AllKey"), 1);
  run.runSeconds(1.2);
  tap(item("WinPanel/Card/NextButton"));
  run.runFrames(2);
  EXPECT_EQ(canvas().levelResource, 3);
  bool below = false;
  for (const auto& l : world.log().lines()) below = below || l.starts_with("现在的钥匙数目：-");
  EXPECT_FALSE(below) << "a key count below 0 was logged";
}

TEST_F(GiftBoxes, DecliningAfterThreeBoxesGoesOnAndFewerKeysNeverOpenThePanel) {
  for (int keys : {2, 3, 5}) {
    winAndGoOn(keys);
    if (keys < 3) {
      EXPECT_EQ(canvas().levelResource, 2) << keys;  // reloaded at once
      continue;
    }
    ASSERT_TRUE(shown("GiftPanel")) << keys;
    for (int i = 0; i < 3; ++i) open(ordinary()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(stored("AllKey"), keys - 3);
    run.runSeconds(4.0);
    tap(item("GiftPanel/Card/ButtonBar/NoButton"));
    run.runFrames(2);
    EXPECT_EQ(canvas().levelResource, 2) << keys;
    EXPECT_FALSE(canvas().isVic);
  }
}

TEST_F(GiftBoxes, WithoutKeysOrWithoutAWatchedAdvertABoxStaysShut) {
  winAndGoOn(3);
  for (int i = 0; i < 3; ++i) open(ordinary()[static_cast<std::size_t>(i)]);
  run.runSeconds(4.0);
  const int coins = stored("AllCoin");
  GameObject* fourth = ordinary()[3];
  open(fourth);  // no keys: nothing happens
  EXPECT_EQ(stored("AllKey"), 0);
  EXPECT_EQ(gifts()._rewardOpenNum, 3);
  EXPECT_TRUE(fourth->findChild("Button")->getComponent<Button>()->interactable());
  watchAdvert(2.0);  // closed before the reward is earned
  EXPECT_EQ(gifts()._rewardNum, 0);
  EXPECT_TRUE(hintOut());
  open(fourth);
  run.runSeconds(1.0);
  EXPECT_EQ(stored("AllCoin"), coins);
  EXPECT_EQ(stored("AllKey"), 0);
  // The advert that is watched to its end opens it.
  run.runSeconds(1.5);  // the next advert has loaded
  watchAdvert(6.0);
  open(fourth);
  run.runSeconds(1.0);
  EXPECT_EQ(stored("AllCoin"), coins + reward(fourth).result);
  EXPECT_EQ(stored("AllKey"), 0);
}

TEST_F(GiftBoxes, TheAdvertSetsTheKeysToThreeRatherThanAddingThree) {
  winAndGoOn(3);
  open(ordinary()[0]);
  run.runSeconds(1.5);  // an advert is ready
  world.adNetwork().settings().viewerClosesAfter = 6.0f;
  Middleware::adInhere->ShowRewardAd("RewardBox");
  run.runSeconds(6.3);
  EXPECT_EQ(gifts()._rewardNum, 3);
  EXPECT_EQ(keyIconsShown(), 3);
  EXPECT_EQ(stored("AllKey"), 2);  // the advert's keys are not stored
  // Nor do they take the two keys that stayed stored.
  for (int i = 1; i < 4; ++i) open(ordinary()[static_cast<std::size_t>(i)]);
  EXPECT_EQ(gifts()._rewardNum, 0);
  EXPECT_EQ(stored("AllKey"), 2);
}

TEST_F(GiftBoxes, ADoubleTapOpensABoxOnceAndTheSkinIsStoredOnce) {
  world.settings().setString("Plane_0", kAllButOne);
  world.settings().setString("Plane_1", R"({"unLockData":[0,1,2,3,5,6,7,8]})");  // skin 13 is locked
  winAndGoOn(3);
  const int pick = SaveData::finalPick;
  GameObject* skinBox = best();
  ASSERT_EQ(reward(skinBox).type, RewardType::Role);
  const Vec2 at = centreOf(*skinBox->findChild("Button"));
  finger.tap(now() + 0.02, at).tap(now() + 0.15, at).tap(now() + 0.3, at);
  run.runSeconds(0.6);
  EXPECT_EQ(gifts()._rewardNum, 2);
  EXPECT_EQ(stored("AllKey"), 2);
  EXPECT_EQ(world.settings().getString("Plane_1", ""), R"({"unLockData":[0,1,2,3,5,6,7,8,4]})");
  EXPECT_EQ(std::count(SaveData::unlockRoleSkin.begin(), SaveData::unlockRoleSkin.end(), 13), 1);
  EXPECT_EQ(SaveData::finalPick, pick);  // unlocked, not picked

  GameObject* coinBox = ordinary()[0];
  const int coins = stored("AllCoin");
  const Vec2 c = centreOf(*coinBox->findChild("Button"));
  finger.tap(now() + 0.02, c).tap(now() + 0.12, c);
  run.runSeconds(1.5);
  EXPECT_EQ(stored("AllKey"), 1);
  EXPECT_EQ(stored("AllCoin"), coins + reward(coinBox).result);
}

TEST_F(GiftBoxes, WithOneSkinLockedTheBestBoxAlwaysHoldsItAndTheShopShowsItAtOnce) {
  world.settings().setString("Plane_0", kAllButOne);
  world.settings().setString("Plane_1", R"({"unLockData":[0,1,2,3,5,6,7,8]})");
  std::set<int> places;
  for (int round = 0; round < 6; ++round) {
    winAndGoOn(3);
    ASSERT_NE(best(), nullptr);
    EXPECT_EQ(reward(best()).type, RewardType::Role);
    EXPECT_EQ(reward(best()).result, 13);
    EXPECT_EQ(item("GiftPanel/Card/BestContent/BestRole").getComponent<Image>()->activeSprite(), "planeImage/skin_14");
    EXPECT_EQ(best()->findChild("Skin/Skin1")->getComponent<Image>()->activeSprite(), "planeImage/skin_14");
    places.insert(best()->siblingIndex());
  }
  EXPECT_GT(places.size(), 1u);  // the best box moves about

  const int sparks = static_cast<int>(plays("bestGift"));
  open(best());
  GameObject* slot = world.find("Canvas")->findChild("SkinPanel/Plane/gameObject/SkinScrollView/Content")->child(1)->child(4);
  EXPECT_TRUE(slot->findChild("UnLock")->activeSelf());
  EXPECT_FALSE(slot->findChild("Lock")->activeSelf());
  EXPECT_TRUE(shown("GiftPanel/Card/BestContent/bestGet"));
  EXPECT_EQ(plays("bestGift"), sparks + 1);
  bool sparkling = false;
  GameObject* effects = world.find("GiftEffectsCamera")->findChild("Effects");
  for (int i = 0; i < effects->childCount(); ++i)
    sparkling = sparkling || effects->child(i)->getComponent<ParticleEffect>()->isPlaying();
  EXPECT_TRUE(sparkling);
  bool logged = false;
  for (const auto& l : world.log().lines()) logged = logged || l == "现在的钥匙数目：2";
  EXPECT_TRUE(logged);

  // The next level's panel has no skin left to give: its best box pays 1000 coins.
  run.runSeconds(1.0);
  gifts().LeavePanel();
  run.runFrames(2);
  ASSERT_EQ(SaveData::unlockRoleSkin.size(), 18u);
  world.settings().setInt("AllCoin", 0);
  winAndGoOn(3);
  EXPECT_EQ(reward(best()).type, RewardType::Coin);
  EXPECT_EQ(reward(best()).result, 1000);
  EXPECT_TRUE(shown("GiftPanel/Card/BestContent/BestCoin"));
  EXPECT_FALSE(shown("GiftPanel/Card/BestContent/BestRole"));
  EXPECT_EQ(best()->findChild("Coin")->getComponent<Image>()->activeSprite(), "card/best");
  open(best());
  run.runSeconds(1.0);
  EXPECT_EQ(best()->findChild("Coin/LittleCoin/Text")->getComponent<Text>()->text(), "1000");
  EXPECT_EQ(stored("AllCoin"), 1005);
  EXPECT_TRUE(shown("GiftPanel/Card/BestContent/bestGet"));
}

TEST_F(GiftBoxes, TheBestPrizeIsDrawnFromTheLockedSkinsOnly) {
  world.settings().setString("Plane_0", R"({"unLockData":[0,1,2,4,5,6,7,8]})");  // 3 locked
  world.settings().setString("Plane_1", R"({"unLockData":[0,1,2,3,4,5,6,8]})");  // 16 locked
  std::set<int> prizes;
  for (int round = 0; round < 12; ++round) {
    winAndGoOn(3);
    prizes.insert(reward(best()).result);
  }
  EXPECT_EQ(prizes, (std::set<int>{3, 16}));
}

TEST_F(GiftBoxes, WonCoinsAreCreditedWhileTheyFlyAndEachFlightAddsItsOwn) {
  winAndGoOn(3);
  const int before = stored("AllCoin");
  GameObject* first = ordinary()[0];
  GameObject* second = ordinary()[1];
  GameObject* coin = first->findChild("Coin/coinAnima");
  const Vec3 target = item("GiftPanel/Card/CoinIcon").transform().position();
  finger.tap(now() + 0.02, centreOf(*first->findChild("Button")));
  while (gifts()._rewardOpenNum == 0) run.runFrames(1);
  const double opened = now();
  finger.tap(now() + 0.1, centreOf(*second->findChild("Button")));  // a second flight on top
  const int coinSounds = plays("coin");
  runUntil(opened + 0.55);
  EXPECT_EQ(stored("AllCoin"), before);
  runUntil(opened + 0.65);
  EXPECT_EQ(stored("AllCoin"), before + reward(first).result);
  EXPECT_EQ(plays("coin"), coinSounds);
  EXPECT_GT(glm::distance(coin->transform().position(), target), 1.0f);  // still on its way
  runUntil(opened + 0.85);
  EXPECT_EQ(plays("coin"), coinSounds + 1);
  runUntil(opened + 1.05);
  EXPECT_LT(glm::distance(coin->transform().position(), target), 0.5f);
  runUntil(opened + 1.2);
  EXPECT_EQ(stored("AllCoin"), before + reward(first).result + reward(second).result);
  EXPECT_EQ(item("GiftPanel/Card/CoinNum").getComponent<Text>()->text(), std::to_string(stored("AllCoin")));
}

TEST_F(GiftBoxes, LeavingBeforeACoinIsCountedStillCountsItOnce) {
  winAndGoOn(3);
  const int before = stored("AllCoin");
  GameObject* box = ordinary()[0];
  const int prize = reward(box).result;
  open(box);
  ASSERT_EQ(stored("AllCoin"), before);
  gifts()._rewardNoBtn->click();  // the decline button's own action
  run.runSeconds(1.5);
  EXPECT_EQ(canvas().levelResource, 2);  // the next level
  EXPECT_EQ(stored("AllCoin"), before + prize);
  EXPECT_EQ(canvas().Coin->text(), std::to_string(before + prize));
}

}  // namespace
}  // namespace sky
