// The first level's hints and their timeline.
#include <gtest/gtest.h>

#include <optional>

#include "game/support/GameFixture.h"
#include "backends/headless/HeadlessRunner.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/store/SettingsStore.h"
#include "game/play/Canvas.h"
#include "game/play/Guide.h"

namespace sky {
namespace {

// Builds a Guide from bare objects, without a level scene, so these tests see its timeline alone.
// The hand and the three tips hang under one inactive panel, which is why the tests read
// activeSelf: it tells each object's own switch apart from the panel's.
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
  // Declared after world because it is built from a reference to it, and members are initialised
  // in the order they are declared.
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
  // Samples sit one 0.02 s frame either side of the switches at 4.0, 4.5 and 8.0 s, so a hint that
  // changes more than a frame early or late fails. From 4.0 to 4.5 s the hand and both notes
  // overlap.
  const Moment moments[] = {{0.1, true, false, false}, {3.98, true, false, false}, {4.02, true, true, true},
                            {4.48, true, true, true},  {4.52, false, true, true},  {7.98, false, true, true},
                            {8.02, false, false, false}};
  double now = 0.0;
  for (const Moment& m : moments) {
    // runSeconds takes a length, not a moment, so only the gap is run: from 3.98 to 4.02 that is
    // 0.04 s, two frames.
    run.runSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(guide->hand->activeSelf(), m.hand) << "at " << m.at;
    EXPECT_EQ(guide->Tip->activeSelf(), m.hand) << "at " << m.at;
    EXPECT_EQ(guide->missileTip->activeSelf(), m.missile) << "at " << m.at;
    EXPECT_EQ(guide->ufoTip->activeSelf(), m.ufo) << "at " << m.at;
    // The panel is still on at 8.02 s, when everything inside it is hidden.
    EXPECT_TRUE(guide->GuidePanel->activeSelf()) << "at " << m.at;
  }
}

TEST_F(GuideTest, HandPulsesBetweenFullAndEightTenths) {
  guide->ShowTips();
  // Half a second down to 0.8 and half a second back to 1.0 make a pulse of one second.
  run.runSeconds(0.5);
  EXPECT_NEAR(guide->hand->transform().localScale().x, 0.8f, 1e-3);
  run.runSeconds(0.5);
  EXPECT_NEAR(guide->hand->transform().localScale().x, 1.0f, 1e-3);
  run.runSeconds(5.0);  // hidden at 4.5 s, the pulse goes on
  // At 6.0 s exactly one tween is left: hiding the hand neither ends the pulse nor starts another.
  EXPECT_EQ(world.tweens().count(), 1u);
}

// On the first level the hand draws the path: its fingertip goes from the plane to the strip
// of its colour, rests there and starts again, until the first touch on the field.
struct GuideDrawing : testing::GameFixture {
  // Here the Guide comes from the real level scene, so it can only be fetched after playLevel. A
  // failed ASSERT in SetUp keeps the test body from running on a null guide.
  void SetUp() override {
    playLevel(1);
    guide = Guide::guideInHere.get();
    ASSERT_NE(guide, nullptr);
    guide->ShowTips();
  }
  // Where the fingertip is on the screen.
  Vec2 fingertip() {
    const Rect r = guide->hand->getComponent<RectTransform>()->screenRect();
    // kFingertip is a share of the hand's rectangle on each axis, so the point follows the hand as
    // it moves and as the pulse scales it.
    return r.min + r.size * Guide::kFingertip;
  }
  // Swaps the object's own height for that of a drawn line, since the same x and z at another
  // height can land elsewhere on the screen.
  Vec2 atDrawingHeight(const Vec3& p) { return screenOf({p.x, Line::kFloorHeight + Line::kRaise, p.z}); }
  Guide* guide = nullptr;
};

TEST_F(GuideDrawing, TheHandDrawsFromThePlaneToItsStripAgainAndAgain) {
  const Vec3 plane = world.findWithTag("Red")->transform().position();
  // The plane is found by tag and the strip by name under Tarmacs, because both go by "Red".
  const Vec3 strip = world.find("Tarmacs")->findChild("Red")->transform().position();
  ASSERT_TRUE(guide->demoPath());
  // One cycle is the press, then the stroke, then a rest until kCycleSeconds. The samples fall in
  // each part, and the last two repeat the first and third one cycle later.
  const double press = Guide::kPressSeconds, drawn = press + Guide::kDrawSeconds, cycle = Guide::kCycleSeconds;
  const struct {
    double at;
    std::optional<Vec3> over;  // none: half way, between the two
  } kMoments[] = {{0.1, plane},         {press + 0.5 * Guide::kDrawSeconds, std::nullopt},
                  {drawn + 0.1, strip}, {cycle + 0.1, plane},
                  {cycle + drawn + 0.1, strip}};
  double t = 0.0;
  for (const auto& m : kMoments) {
    run.runSeconds(m.at - t);
    t = m.at;
    SCOPED_TRACE(m.at);
    EXPECT_TRUE(guide->hand->activeInHierarchy());
    if (m.over) {
      EXPECT_LT(glm::distance(fingertip(), atDrawingHeight(*m.over)), 3.0f);
      continue;
    }
    // More than 50 pixels from both ends shows the finger is truly under way, not waiting at
    // either one.
    EXPECT_GT(glm::distance(fingertip(), atDrawingHeight(plane)), 50.0f);
    EXPECT_GT(glm::distance(fingertip(), atDrawingHeight(strip)), 50.0f);
    // The faint path reaches from the plane to the fingertip.
    GameObject* trail = world.find("GuideTrail");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->getComponent<LineRenderer>()->positionCount(), 2);
  }
}

TEST_F(GuideDrawing, TheFirstTouchOnTheFieldEndsTheDrawingForGood) {
  run.runSeconds(1.0);
  // The touch is stamped slightly ahead of the clock, so it is the frames run next that deliver
  // it.
  finger.down(now() + 0.02, world.events().screenSize() * 0.5f);
  run.runSeconds(0.1);
  finger.up(now());
  run.runSeconds(0.1);
  EXPECT_TRUE(guide->touched());
  EXPECT_FALSE(guide->demoPoint());
  EXPECT_EQ(world.find("GuideTrail"), nullptr);
  EXPECT_TRUE(guide->hand->activeSelf()) << "the hand keeps its time on screen";
  // This brings the time to about 10.2 s after ShowTips, well past the end of the notes at 8 s.
  run.runSeconds(9.0);
  EXPECT_FALSE(guide->hand->activeSelf()) << "and does not come back after the notes";
}

TEST_F(GuideDrawing, UntouchedTheHandComesBackAfterTheNotes) {
  run.runSeconds(8.5);
  EXPECT_FALSE(guide->hand->activeSelf());
  // Runs only what is left, ending 0.1 s after kBackAfter as counted from ShowTips.
  run.runSeconds(Guide::kBackAfter - 8.5 + 0.1);
  EXPECT_TRUE(guide->hand->activeSelf());
  EXPECT_TRUE(guide->Tip->activeSelf());
  EXPECT_TRUE(guide->demoPoint());
}

// The first level with two planes says once that every drawn plane takes off together: the
// line goes with the first lift over the field and never comes back, not even on a restart.
const testing::LevelFolder& twoLevels() {
  // A function's static is built on the first call and kept to the end of the process, so the
  // folder is ready when the base constructor asks for its path and outlives each fixture that
  // reads it.
  static const testing::LevelFolder folder({{1, testing::kHeadOnLevel},
                                            {2, R"({"planes": [{"colour": "Red", "position": [0, -6], "heading": 0}],
                                                    "tarmacs": [{"colour": "Red", "position": [0, 6]}]})"}});
  return folder;
}

struct TogetherTip : testing::GameFixture {
  TogetherTip() : GameFixture(twoLevels().dir()) {}
  bool shown() { return item("TogetherTip").activeSelf(); }
};

TEST_F(TogetherTip, ShownOnceOnTheFirstLevelWithTwoPlanes) {
  // The one-plane level is played first to show that it does not use up the single showing.
  playLevel(2);
  run.runFrames(2);
  EXPECT_FALSE(shown()) << "one plane: nothing to say";
  playLevel(1);
  run.runFrames(2);
  EXPECT_TRUE(shown());
  EXPECT_EQ(world.settings().getInt("TogetherTipShown"), 1);
  // draw returns the time its stroke ends, so this runs until 0.1 s after the finger has lifted.
  runUntil(draw({{-4, 0, 0}, {-4, 0, 4}}, now() + 0.1) + 0.1);
  EXPECT_FALSE(shown()) << "the planes took off";
  Canvas::canvasInhere->RestartGame();
  run.runFrames(3);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace sky
