// The banner for the whole run: requested once after the network's start-up, shown across the
// bottom of the screen from the start-up scene on and through every level load; arriving
// while a finger draws, it waits for the lift, so the field never moves under the path.
#include "game/support/GameFixture.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/play/AdMobManager.h"
#include "game/play/BannerStrip.h"
#include "game/play/Canvas.h"

namespace sky {
namespace {

using testing::GameFixture;

struct BannerStripTest : GameFixture {
  GameObject& strip() { return *world.find("BannerStrip")->findChild("Banner"); }
  Rect stripRect() { return strip().getComponent<RectTransform>()->screenRect(); }
  // The strip lies across the bottom of a screen of `w` x `h`, as high as the network makes it.
  void expectAcrossTheBottom(float w, float h) {
    const Rect r = stripRect();
    EXPECT_NEAR(r.min.x, 0.0f, 0.01f);
    EXPECT_NEAR(r.min.y, 0.0f, 0.01f);
    EXPECT_NEAR(r.size.x, w, 0.01f);
    EXPECT_NEAR(r.size.y, AdNetwork::bannerHeight({w, h}), 0.01f);
  }
  AdMobManager& binding() { return *world.find("AD")->getComponent<AdMobManager>(); }
};

TEST_F(BannerStripTest, ALaunchShowsOneBannerAtTheBottomForTheWholeRun) {
  world.events().setScreenSize(720, 1280);
  game.boot();
  run.runSeconds(1.5);  // the start-up scene still shows
  ASSERT_EQ(world.activeSceneIndex(), 0);
  ASSERT_TRUE(binding().bannerView);
  EXPECT_TRUE(strip().activeInHierarchy());
  const Advert* banner = binding().bannerView.get();
  while (world.activeSceneIndex() != 1) run.runFrames(1);
  // From the level scene's first frame, full width at the bottom, as high as the network makes it.
  EXPECT_TRUE(strip().activeInHierarchy());
  expectAcrossTheBottom(720, 1280);
  EXPECT_GT(item("RedoButton").getComponent<RectTransform>()->screenRect().min.y, stripRect().max().y);
  for (int i = 0; i < 3; ++i) {  // level loads keep it: it was asked for once
    Canvas::canvasInhere->RestartGame();
    run.runFrames(2);
    EXPECT_TRUE(strip().activeInHierarchy()) << i;
  }
  EXPECT_EQ(binding().bannerView.get(), banner);
  world.events().setScreenSize(1280, 720);  // turned to landscape: still the whole width
  run.runFrames(2);
  expectAcrossTheBottom(1280, 720);
}

TEST_F(BannerStripTest, ABannerArrivingWhileAPathIsDrawnWaitsForTheLift) {
  world.settings().setInt("LoadLevel", 1);
  world.settings().setInt("isStart", 1);
  game.bootIntoLevel();  // straight in: the banner is still to come
  run.runFrames(2);
  const Vec3 plane = world.findWithTag("Red")->transform().position();
  const Vec2 before = screenOf(plane);
  ASSERT_FALSE(world.adNetwork().bannerShown());
  finger.down(now() + 0.05, before);
  finger.glideTo(now() + 2.0, screenOf({0, 0, -2}));
  run.runSeconds(1.5);
  ASSERT_TRUE(world.adNetwork().bannerShown());  // loaded meanwhile
  EXPECT_FALSE(strip().activeSelf());
  EXPECT_EQ(screenOf(plane), before) << "the field moved under the finger";
  run.runSeconds(0.6);
  finger.up(now());
  run.runFrames(2);
  EXPECT_TRUE(strip().activeSelf());
  EXPECT_GT(screenOf(plane).y, stripRect().max().y);
  EXPECT_NE(screenOf(plane), before);  // the field made room for it
}

}  // namespace
}  // namespace sky
