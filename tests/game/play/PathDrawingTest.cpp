// The finger on the field: selecting, the spacing of path points, the end at
// the own tarmac, the freeze on every touch-down, and the launch on release.
#include "game/support/GameFixture.h"

#include "drawing/Line.h"
#include "field/AllPlanes.h"
#include "field/PlaneMove.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/Canvas.h"

namespace sky {
namespace {

using testing::GameFixture;

struct PathDrawing : GameFixture {
  PlaneMove& plane(const char* colour) { return *world.findWithTag(colour)->getComponent<PlaneMove>(); }
  Vec3 at(const char* colour) { return world.findWithTag(colour)->transform().position(); }
};

TEST_F(PathDrawing, ATapOnAnIdlePlaneAddsItsTouchPointAndLaunches) {
  playLevel(1);
  PlaneMove& red = plane("Red");
  finger.tap(now() + 0.1, screenOf(at("Red")));
  run.runSeconds(0.3);
  ASSERT_EQ(red.paintPos.size(), 1u);
  EXPECT_FLOAT_EQ(red.paintPos[0].y, 1.5f);  // flying height
  EXPECT_EQ(AllPlanes::PlaneInhereNow->allMove.size(), 1u);
  // A path of one point ends at once: collider back, shop button usable.
  EXPECT_TRUE(red.isPlaneDone);
  EXPECT_TRUE(red.gameObject().getComponent<SphereCollider>()->enabled());
  EXPECT_TRUE(world.find("Canvas")->findChild("ShopButton")->getComponent<Button>()->interactable());
  EXPECT_TRUE(Line::LineInhere->isCanUp);
}

TEST_F(PathDrawing, SlowDragsAddNoPointsAndFastDragsOnePerFrame) {
  playLevel(1);
  const Vec2 start = screenOf(at("Red")) + Vec2(100, 0);  // beside the plane, on the floor
  finger.down(now() + 0.05, screenOf(at("Red"))).moveTo(now() + 0.1, start);
  run.runSeconds(0.15);
  const std::size_t before = plane("Red").paintPos.size();
  ASSERT_GE(before, 1u);
  // About 38 pixels a world unit here: 2 px a frame is under the 0.12 spacing, 20 px over it.
  finger.moveTo(now(), start).glideTo(now() + 0.5, start + Vec2(60, 0));
  run.runSeconds(0.5);
  EXPECT_EQ(plane("Red").paintPos.size(), before);
  finger.moveTo(now(), start + Vec2(60, 0)).glideTo(now() + 0.5, start + Vec2(60, 600));
  run.runSeconds(0.5);
  EXPECT_GE(plane("Red").paintPos.size(), before + 25);
}

TEST_F(PathDrawing, ThePathEndsOverItsOwnTarmacNotAnother) {
  playLevel(4);  // red starts bottom left and lands top right; blue's strip is top left
  PlaneMove& red = plane("Red");
  finger.down(now() + 0.05, screenOf(at("Red"))).glideTo(now() + 0.6, screenOf({-3, 0, 7}));
  run.runSeconds(0.7);
  EXPECT_FALSE(red.isDone);
  finger.glideTo(now() + 0.6, screenOf({3, 0, 7}));
  run.runSeconds(0.7);
  EXPECT_TRUE(red.isDone);
  const std::size_t points = red.paintPos.size();
  finger.glideTo(now() + 0.5, screenOf({0, 0, 0}));
  run.runSeconds(0.5);
  EXPECT_EQ(red.paintPos.size(), points);  // nothing after the tarmac
  LineRenderer* line = Line::LineInhere->ren.get();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->gameObject().name(), "Red");
  EXPECT_EQ(line->positionCount(), static_cast<int>(points));
}

TEST_F(PathDrawing, FlightsGoSegmentBySegmentAtSevenUnitsASecond) {
  playLevel(1);
  PlaneMove& red = plane("Red");
  const double lift = draw({at("Red"), {0, 0, -3}, {0, 0, 0}, {0, 0, 3}, {0, 0, 6}}, now() + 0.1);
  runUntil(lift + 0.01);
  ASSERT_GE(red.paintPos.size(), 4u);
  EXPECT_FALSE(red.isPlaneDone);
  EXPECT_FALSE(red.gameObject().getComponent<SphereCollider>()->enabled());
  EXPECT_FALSE(world.find("Canvas")->findChild("ShopButton")->getComponent<Button>()->interactable());
  double length = 0.0;
  for (std::size_t i = 1; i < red.paintPos.size(); ++i)
    length += glm::distance(red.paintPos[i - 1], red.paintPos[i]);
  run.runSeconds(length / 7.0 * 0.5);
  EXPECT_FALSE(red.isPlaneDone);  // halfway
  EXPECT_FALSE(Line::LineInhere->isCanUp);
  EXPECT_NEAR(red.transform().position().y, 1.75f, 1e-3f);  // level, 0.25 above the path
}

TEST_F(PathDrawing, TouchingTheFieldFreezesFlightsAtTheirStart) {
  playLevel(1);
  PlaneMove& red = plane("Red");
  const double lift = draw({at("Red"), {0, 0, -3}, {2, 0, 0}, {0, 0, 3}}, now() + 0.1);
  runUntil(lift + 0.5);
  ASSERT_FALSE(red.isPlaneDone);
  ASSERT_GT(glm::distance(red.transform().position(), red.initialPosition), 0.5f);
  finger.tap(now() + 0.05, screenOf({4, 0, 8}), 0.1);  // the floor, far from everything
  run.runSeconds(0.3);
  EXPECT_LT(glm::distance(red.transform().position(), red.initialPosition), 1e-4f);
  EXPECT_EQ(red.presentPointNum, 0);
  EXPECT_FALSE(red.isPlaneDone);
  run.runSeconds(1.0);  // the release over the floor launched nothing: still frozen
  EXPECT_LT(glm::distance(red.transform().position(), red.initialPosition), 1e-4f);
}

TEST_F(PathDrawing, TheInterfaceTakesTheFingerBeforeTheField) {
  playLevel(1);
  GameObject* shop = world.find("Canvas")->findChild("ShopButton");
  const Vec2 over = shop->getComponent<RectTransform>()->screenRect().center();
  finger.tap(now() + 0.05, over);
  run.runSeconds(0.3);
  EXPECT_FALSE(Line::LineInhere->obj);
  EXPECT_TRUE(plane("Red").paintPos.empty());
}

TEST_F(PathDrawing, AReleaseOverTheInterfaceLaunchesNothing) {
  playLevel(1);
  GameObject* coins = world.find("Canvas")->findChild("FreeCoinsButton");
  const Vec2 over = coins->getComponent<RectTransform>()->screenRect().center();
  finger.down(now() + 0.05, screenOf(at("Red"))).glideTo(now() + 0.3, screenOf({0, 0, 0})).glideTo(now() + 0.5, over);
  finger.up(now() + 0.55);
  run.runSeconds(0.8);
  PlaneMove& red = plane("Red");
  EXPECT_GE(red.paintPos.size(), 4u);
  EXPECT_TRUE(red.isPlaneDone);  // never sent off
  EXPECT_LT(glm::distance(red.transform().position(), red.initialPosition), 0.6f);  // only its idle bob
  EXPECT_TRUE(Line::LineInhere->redoLines.empty());
}

TEST_F(PathDrawing, TouchesAreIgnoredOnceTheLevelIsWon) {
  playLevel(1);
  Canvas::canvasInhere->isVic = true;
  finger.tap(now() + 0.05, screenOf(at("Red")));
  run.runSeconds(0.3);
  EXPECT_TRUE(plane("Red").paintPos.empty());
}

}  // namespace
}  // namespace sky
