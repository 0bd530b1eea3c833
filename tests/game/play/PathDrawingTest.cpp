// The finger on the field: selecting, the spacing of path points, the end at
// the own tarmac, the freeze on every touch-down, and the launch on release.
#include "game/support/GameFixture.h"

#include "engine/device/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/play/AllPlanes.h"
#include "game/play/Canvas.h"
#include "game/play/Line.h"
#include "game/play/PlaneMove.h"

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
  const double lift = draw({at("Red"), {0, 0, -3}, {0, 0, 0}, {0, 0, 3}}, now() + 0.1);
  runUntil(lift);
  ASSERT_GE(red.paintPos.size(), 4u);
  ASSERT_FALSE(red.isPlaneDone);  // launched in the frame of the lift
  EXPECT_FALSE(red.gameObject().getComponent<SphereCollider>()->enabled());
  EXPECT_FALSE(world.find("Canvas")->findChild("ShopButton")->getComponent<Button>()->interactable());
  double length = 0.0;
  for (std::size_t i = 1; i < red.paintPos.size(); ++i)
    length += glm::distance(red.paintPos[i - 1], red.paintPos[i]);
  run.runSeconds(length / 7.0 * 0.5);
  EXPECT_FALSE(red.isPlaneDone);  // halfway
  EXPECT_FALSE(Line::LineInhere->isCanUp);
  EXPECT_NEAR(red.transform().position().y, 1.75f, 1e-3f);  // level, 0.25 above the path
  // Halfway along the path in distance, too: the drawing's own spacing costs no time.
  const Vec3 p = red.transform().position();
  double along = 0.0, best = 1e9, bestAlong = 0.0;
  for (std::size_t i = 1; i < red.paintPos.size(); ++i) {
    const Vec3 a = red.paintPos[i - 1] + Vec3(0, 0.25f, 0), b = red.paintPos[i] + Vec3(0, 0.25f, 0);
    const float seg = glm::distance(a, b);
    const float u = std::clamp(glm::dot(p - a, b - a) / std::max(seg * seg, 1e-9f), 0.0f, 1.0f);
    if (const double d = glm::distance(p, a + (b - a) * u); d < best) best = d, bestAlong = along + u * seg;
    along += seg;
  }
  EXPECT_LT(best, 0.05);
  EXPECT_NEAR(bestAlong, length / 2.0, 7.0 / 60.0);  // within one frame of flight
  run.runSeconds(length / 7.0 * 0.5 + 1.0 / 60.0);
  EXPECT_TRUE(red.isPlaneDone);
}

// A straight 8-unit flight whatever the spacing of the path's points and the frame rate:
// the chain of segments ends within one frame of 8 / 7 seconds.
struct FlightTiming : GameFixture, ::testing::WithParamInterface<std::tuple<float, float>> {};

TEST_P(FlightTiming, EndsWithinAFrameOfItsLengthAtSevenUnitsASecond) {
  const auto [spacing, fps] = GetParam();
  playLevel(1);
  HeadlessRunner frames(world, fps);
  PlaneMove& red = *world.findWithTag("Red")->getComponent<PlaneMove>();
  const Vec3 start = red.transform().position();
  constexpr float kLength = 8.0f;
  const int steps = static_cast<int>(std::lround(kLength / spacing));
  for (int i = 0; i <= steps; ++i)
    red.paintPos.push_back({start.x, 1.5f, start.z + kLength * static_cast<float>(i) / static_cast<float>(steps)});
  red.transform().setPosition({start.x, 1.75f, start.z});
  red.Move();  // between frames, as a release does: it counts from the next frame
  int frameCount = 0;
  while (!red.isPlaneDone && frameCount < 1000) {
    frames.runFrames(1);
    ++frameCount;
  }
  const double took = frameCount * frames.frameTime();
  EXPECT_GE(took, kLength / 7.0 - 1e-4);
  EXPECT_LT(took, kLength / 7.0 + frames.frameTime() + 1e-4);
  EXPECT_NEAR(red.transform().position().z, start.z + kLength, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(SpacingsAndFrameRates, FlightTiming,
                         ::testing::Combine(::testing::Values(0.12f, 0.2f, 1.0f), ::testing::Values(30.0f, 60.0f, 144.0f)),
                         [](const ::testing::TestParamInfo<std::tuple<float, float>>& info) {
                           return "PointsEvery" + std::to_string(std::lround(std::get<0>(info.param) * 100.0f)) +
                                  "HundredthsAt" + std::to_string(std::lround(std::get<1>(info.param))) + "Fps";
                         });

TEST_F(PathDrawing, ACarefulDragOntoTheStripDoesNotLockThePlane) {
  playLevel(1);
  PlaneMove& red = plane("Red");
  // 1.5 units a second: under the 0.12 spacing every frame, so only the first touch and the
  // point over the strip would be taken; such a path could never fly.
  finger.down(now() + 0.05, screenOf(at("Red"))).glideTo(now() + 8.5, screenOf({0, 0, 6.5f}));
  finger.up(now() + 8.6);
  run.runSeconds(8.8);
  EXPECT_TRUE(red.paintPos.empty());
  EXPECT_FALSE(red.isDone);
  EXPECT_EQ(Line::LineInhere->Lines[0]->getComponent<LineRenderer>()->positionCount(), 0);
  EXPECT_TRUE(Line::LineInhere->redoLines.empty());  // the release launched nothing
  EXPECT_EQ(std::count_if(world.log().lines().begin(), world.log().lines().end(),
                          [](const std::string& l) { return l.find("too few to fly") != std::string::npos; }),
            1);
  // The player simply draws again, at an ordinary pace, and wins.
  const double lift = draw({at("Red"), {0, 0, -2}, {0, 0, 2}, {0, 0, 6}}, now() + 0.1);
  runUntil(lift);
  for (int frame = 0; frame < 300 && !Canvas::canvasInhere->isVic; ++frame) run.runFrames(1);
  EXPECT_TRUE(Canvas::canvasInhere->isVic);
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
