// Two games in one process share nothing: a coin, a skin pick and a level win in one
// leave the other as it was, whether both run on one thread or each on its own.
#include "game/support/GameFixture.h"

#include <latch>
#include <thread>

#include "engine/store/SettingsStore.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/Canvas.h"
#include "game/state/SaveData.h"

namespace sky {
namespace {

using testing::HeadlessGame;

constexpr int kCoinRun = 17;  // one red plane, four coins on the way to its strip

// What a game shows of the things another game must not touch.
struct Seen {
  int storedCoins = 0;
  int coinsShown = 0;    // the level controller's balance
  int levelCoins = 0;    // picked up in this level
  int levelsPassed = 0;  // "LevelNum"
  bool won = false;
  int pick = 0;          // SaveData::finalPick
  int storedPick = 0;    // "FinalPick"
  int skinShown = -1;    // the skin shown in the first plane slot
};

Seen seen(HeadlessGame& g) {
  g.world.makeCurrent();
  Seen s;
  s.storedCoins = g.world.settings().getInt("AllCoin");
  s.levelsPassed = g.world.settings().getInt("LevelNum");
  s.storedPick = g.world.settings().getInt("FinalPick");
  s.pick = SaveData::finalPick;
  if (Canvas* c = Canvas::canvasInhere.get()) {
    s.coinsShown = c->CoinNum;
    s.levelCoins = c->levelCoins;
    s.won = c->isVic;
  }
  if (AllPlaneWin* judge = AllPlaneWin::JudgeInHere.get()) {
    GameObject* slot = judge->gameObject().child(0);
    for (int i = 0; i < slot->childCount(); ++i)
      if (slot->child(i)->activeSelf()) s.skinShown = i;
  }
  return s;
}

// The level scene of the coin run, with skin 13 (page 1, slot 4) unlocked.
void playCoinRun(HeadlessGame& g) {
  g.world.settings().setString("Plane_1", "{\"unLockData\":[4]}");
  g.playLevel(kCoinRun);
}

// Skin 13 picked in the shop with the finger, the way a player does.
void pickSkin13(HeadlessGame& g) {
  g.world.makeCurrent();
  g.tap("ShopButton");
  g.tap(*g.item("SkinPanel/Plane/gameObject/Dots").child(1));
  g.run.runSeconds(0.5);  // the list glides to page 1
  g.tap(*g.item("SkinPanel/Plane/gameObject/SkinScrollView/Content").child(1)->child(4)->findChild("UnLock"));
  g.tap("SkinPanel/Plane/gameObject/CloseButton");
}

// The red plane drawn through the four coins to its strip; runs until the win panel is up.
void flyThroughTheCoins(HeadlessGame& g) {
  g.world.makeCurrent();
  const Vec3 red = g.world.findWithTag("Red")->transform().position();
  const double lift =
      g.draw({red, {-1.5, 0, -3}, {-0.5, 0, -1}, {0.5, 0, 1}, {1.5, 0, 3}, {2, 0, 7}}, g.now() + 0.1);
  g.runUntil(lift + 6.0);
}

void expectUntouched(const Seen& s) {
  EXPECT_EQ(s.storedCoins, 0);
  EXPECT_EQ(s.coinsShown, 0);
  EXPECT_EQ(s.levelCoins, 0);
  EXPECT_EQ(s.levelsPassed, kCoinRun - 1);
  EXPECT_FALSE(s.won);
  EXPECT_EQ(s.pick, 0);
  EXPECT_EQ(s.storedPick, 0);
  EXPECT_EQ(s.skinShown, 0);
}

void expectPlayed(const Seen& s) {
  EXPECT_EQ(s.storedCoins, 4);
  EXPECT_EQ(s.coinsShown, 4);
  EXPECT_EQ(s.levelCoins, 4);
  EXPECT_EQ(s.levelsPassed, kCoinRun);
  EXPECT_TRUE(s.won);
  EXPECT_EQ(s.pick, 13);
  EXPECT_EQ(s.storedPick, 13);
  EXPECT_EQ(s.skinShown, 13);
}

TEST(TwoGames, OnOneThreadACoinAPickAndAWinInOneLeaveTheOtherUntouched) {
  HeadlessGame played, other;
  playCoinRun(played);
  pickSkin13(played);
  playCoinRun(other);  // booted after the pick: its boot reads its own pick
  EXPECT_EQ(seen(played).pick, 13);
  flyThroughTheCoins(played);
  other.run.runSeconds(1.0);  // the other game goes on meanwhile
  expectPlayed(seen(played));
  expectUntouched(seen(other));
  playCoinRun(other);  // the other game loads its level again; the played one keeps its state
  expectPlayed(seen(played));
  expectUntouched(seen(other));
}

TEST(TwoGames, OneOnASecondThreadPlaysBesideOneOnThisThread) {
  Seen fromThread, fromHere;
  std::latch booted(2);
  std::thread beside([&] {
    HeadlessGame g;
    playCoinRun(g);
    booted.arrive_and_wait();
    pickSkin13(g);
    flyThroughTheCoins(g);
    fromThread = seen(g);
  });
  {
    HeadlessGame g;
    playCoinRun(g);
    booted.arrive_and_wait();
    g.run.runSeconds(8.0);  // idle for as long as the other game plays
    fromHere = seen(g);
  }
  beside.join();
  expectPlayed(fromThread);
  expectUntouched(fromHere);
}

}  // namespace
}  // namespace sky
