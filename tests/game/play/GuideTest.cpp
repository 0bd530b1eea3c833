// The first level's hints and their timeline.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "game/play/Guide.h"

namespace sky {
namespace {

struct GuideTest : ::testing::Test {
  void SetUp() override {
    GameObject& panel = world.createObject("GuidePanel");
    panel.setActive(false);
    guide = &world.createObject("Guide").addComponent<Guide>();
    guide->GuidePanel = &panel;
    guide->hand = &world.createObject("Hand", &panel);
    guide->Tip = &world.createObject("Tip", &panel);
    guide->missileTip = &world.createObject("MissileTip", &panel);
    guide->ufoTip = &world.createObject("UfoTip", &panel);
    guide->missileTip->setActive(false);
    guide->ufoTip->setActive(false);
    run.runFrames(1);
  }
  World world;
  HeadlessRunner run{world, 50};  // 0.02 s frames
  Guide* guide = nullptr;
};

TEST_F(GuideTest, PublishesItself) { EXPECT_EQ(Guide::guideInHere.get(), guide); }

TEST_F(GuideTest, TimelineOfTheHints) {
  guide->ShowTips();
  struct Moment {
    double at;
    bool hand, missile, ufo;
  };
  const Moment moments[] = {{0.1, true, false, false}, {3.98, true, false, false}, {4.02, true, true, true},
                            {4.48, true, true, true},  {4.52, false, true, true},  {7.98, false, true, true},
                            {8.02, false, false, false}};
  double now = 0.0;
  for (const Moment& m : moments) {
    run.runSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(guide->hand->activeSelf(), m.hand) << "at " << m.at;
    EXPECT_EQ(guide->Tip->activeSelf(), m.hand) << "at " << m.at;
    EXPECT_EQ(guide->missileTip->activeSelf(), m.missile) << "at " << m.at;
    EXPECT_EQ(guide->ufoTip->activeSelf(), m.ufo) << "at " << m.at;
    EXPECT_TRUE(guide->GuidePanel->activeSelf()) << "at " << m.at;
  }
}

TEST_F(GuideTest, HandPulsesBetweenFullAndEightTenths) {
  guide->ShowTips();
  run.runSeconds(0.5);
  EXPECT_NEAR(guide->hand->transform().localScale().x, 0.8f, 1e-3);
  run.runSeconds(0.5);
  EXPECT_NEAR(guide->hand->transform().localScale().x, 1.0f, 1e-3);
  run.runSeconds(5.0);  // hidden at 4.5 s, the pulse goes on
  EXPECT_EQ(world.tweens().count(), 1u);
}

}  // namespace
}  // namespace sky
