// The touch trace: points where the finger meets the field, one a held frame once the
// first exists, each in the log, and the last one logged when the finger lifts.
#include "game/support/GameFixture.h"

#include "engine/device/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/play/Canvas.h"
#include "game/play/Ray.h"

namespace sky {
namespace {

using drawing::Ray;
using testing::GameFixture;

const std::string kPointLine = "当前的射线点位置：";
const std::string kLiftLine = "鼠标抬起的最后一个点是 ";

struct Trace : GameFixture {
  Ray& trace() { return *Ray::RayInhere.get(); }
  std::vector<std::string> logged(const std::string& start) {
    std::vector<std::string> out;
    for (const std::string& l : world.log().lines())
      if (l.rfind(start, 0) == 0) out.push_back(l);
    return out;
  }
  void start() {
    playLevel(1);
    world.log().clearLines();
  }
};

TEST_F(Trace, AStillFingerRecordsNothingUntilAPointExistsThenOneAFrame) {
  start();
  ASSERT_TRUE(Ray::RayInhere);
  finger.down(now() + 0.01, screenOf({3, 0, 0}));
  run.runFrames(20);  // held still: nothing moved, no point yet
  EXPECT_TRUE(trace().MouseDown);
  EXPECT_TRUE(trace().v3Ponit.empty());
  EXPECT_TRUE(logged(kPointLine).empty());

  finger.moveTo(now() + 0.001, screenOf({3, 0, 2}));
  run.runFrames(1);
  ASSERT_EQ(trace().v3Ponit.size(), 1u);
  const Vec3 first = trace().v3Ponit[0];
  EXPECT_NEAR(first.x, 3.0f, 0.05f);
  EXPECT_NEAR(first.z, 2.0f, 0.05f);
  run.runFrames(10);  // still again, but a point exists: one a frame
  ASSERT_EQ(trace().v3Ponit.size(), 11u);
  EXPECT_EQ(trace().v3Ponit.back(), first);
  EXPECT_EQ(trace().hitPoint, first);
  EXPECT_NE(trace().obj, nullptr);

  // Each point is logged unraised, as text.
  const auto lines = logged(kPointLine);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], kPointLine + pointText(first - Vec3(0.0f, Ray::kRaise, 0.0f)));
}

TEST_F(Trace, TheLiftLogsTheLastPointOnce) {
  start();
  const double t = draw({{-3, 0, -2}, {0, 0, 0}, {3, 0, 2}}, now() + 0.05);
  runUntil(t + 0.5);
  ASSERT_FALSE(trace().v3Ponit.empty());
  EXPECT_FALSE(trace().MouseDown);
  EXPECT_FALSE(trace().firstMouseUp);
  EXPECT_EQ(trace().lastVector3, trace().v3Ponit.back());
  const auto lifts = logged(kLiftLine);
  ASSERT_EQ(lifts.size(), 1u);
  EXPECT_EQ(lifts[0], kLiftLine + pointText(trace().v3Ponit.back()));
  // The trace is kept through the level: a second stroke adds to it.
  const std::size_t before = trace().v3Ponit.size();
  runUntil(draw({{-3, 0, 4}, {3, 0, 4}}, now() + 0.05) + 0.2);
  EXPECT_GT(trace().v3Ponit.size(), before);
  EXPECT_EQ(logged(kLiftLine).size(), 2u);
}

TEST_F(Trace, AReleaseWithNoPointLogsNothing) {
  start();
  finger.tap(now() + 0.02, screenOf({2, 0, 0}), 0.3);
  run.runSeconds(0.6);
  EXPECT_TRUE(trace().v3Ponit.empty());
  EXPECT_FALSE(trace().firstMouseUp);
  EXPECT_TRUE(logged(kLiftLine).empty());
}

TEST_F(Trace, TouchesOverTheInterfaceAreRecorded) {
  start();
  Canvas::canvasInhere->SettingBtn(true);  // its backdrop covers the screen
  run.runFrames(1);
  const Vec2 a = screenOf({-2, 0, 0}), b = screenOf({2, 0, 0});
  ASSERT_FALSE(world.events().raycastAll(a).empty());
  finger.drag(now() + 0.02, a, b, 0.3);
  run.runSeconds(0.5);
  EXPECT_GE(trace().v3Ponit.size(), 10u);
  EXPECT_EQ(logged(kLiftLine).size(), 1u);
}

TEST(PointText, IsOneStableForm) {
  EXPECT_EQ(pointText({1.0f, 0.15f, -3.25f}), "(1.00, 0.15, -3.25)");
  EXPECT_EQ(pointText({-0.001f, 0.0f, 12.346f}), "(0.00, 0.00, 12.35)");
}

}  // namespace
}  // namespace sky
