// The solver's judge is the game: a plan the game loses is not counted as won, a level
// nothing can win is reported as not proven, and the field model's arithmetic holds.
#include <gtest/gtest.h>

#include "game/levels/LevelFile.h"
#include "solver/FieldModel.h"
#include "solver/FingerScript.h"
#include "solver/GameJudge.h"
#include "solver/Solver.h"
#include "solver/Track.h"

namespace sky::solver {
namespace {

LevelData parsed(const char* text) {
  LevelParse p = parseLevel(text, "test", 1);
  EXPECT_TRUE(p.level.has_value()) << (p.faults.empty() ? "" : p.faults.front());
  return p.level.value_or(LevelData{});
}

// Red from the left to a strip on the right, blue from the right to a strip on the left.
constexpr const char* kHeadOn = R"({
  "planes": [{"colour": "Red", "position": [-4, 0], "heading": 90},
             {"colour": "Blue", "position": [4, 0], "heading": 270}],
  "tarmacs": [{"colour": "Red", "position": [4.5, 5], "rotation": 90},
              {"colour": "Blue", "position": [-4.5, 5], "rotation": 90}]
})";

Stroke straight(const char* tag, Vec2 from, Vec2 to) {
  Stroke s{tag, {}};
  for (float f : {0.0f, 0.3f, 0.6f, 1.0f}) {
    const Vec2 p = glm::mix(from, to, f);
    s.points.push_back({p.x, 1.5f, p.y});
  }
  return s;
}

TEST(GameJudge, APlanWhosePlanesMeetHeadOnIsLost) {
  const LevelData level = parsed(kHeadOn);
  GameJudge judge(level, 1, 540, 1080);
  FieldModel model(level, judge.view(), [&judge](Vec2 p) { return judge.overInterface(p); });
  // Both along z = 0 towards each other, then up onto their strips.
  Stroke red = straight("Red", {-4, 0}, {2, 0});
  red.points.push_back({4.5f, 1.5f, 5.0f});
  Stroke blue = straight("Blue", {4, 0}, {-2, 0});
  blue.points.push_back({-4.5f, 1.5f, 5.0f});
  const GameJudge::Outcome crash = judge.play(FingerScript(model, Plan{{red, blue}}), 6.0);
  EXPECT_FALSE(crash.won);
  EXPECT_EQ(crash.failure, "a crash");
  EXPECT_LT(crash.tightestMargin, 1.6f);

  // The same level again on the same judge: each plane straight up to its own strip first.
  Stroke redUp = straight("Red", {-4, 0}, {-4, 3});
  redUp.points.push_back({4.5f, 1.5f, 5.0f});
  Stroke blueUp = straight("Blue", {4, 0}, {4, 3});
  blueUp.points.push_back({-4.5f, 1.5f, 5.0f});
  const GameJudge::Outcome crossing = judge.play(FingerScript(model, Plan{{redUp, blueUp}}), 6.0);
  // They still cross over the middle at one moment: lost too.
  EXPECT_FALSE(crossing.won);
}

TEST(Solver, ALevelNothingCanWinIsNotProven) {
  // A dark cloud over the whole strip: no plane can reach it.
  const LevelData level = parsed(R"({
    "planes": [{"colour": "Red", "position": [0, -7]}],
    "tarmacs": [{"colour": "Red", "position": [0, 7]}],
    "clouds": [{"position": [0, 7], "radius": 4}]
  })");
  const LevelProof proof = proveLevel(level, 1);
  EXPECT_FALSE(proof.won);
  EXPECT_FALSE(proof.failure.empty());
  EXPECT_TRUE(proof.plan.strokes.empty());
}

TEST(Solver, ACloudThatReachesAWaitingPlaneIsNoted) {
  // The solver draws at once and wins; a player, who needs a few seconds, would not.
  const LevelProof proof = proveLevel(parsed(R"({
    "planes": [{"colour": "Red", "position": [-4, -7]}],
    "tarmacs": [{"colour": "Red", "position": [4, 7]}],
    "clouds": [{"position": [4, -7], "radius": 1.0, "moveTo": [-4, -7], "moveSeconds": 3}]
  })"), 1);
  EXPECT_TRUE(proof.won) << proof.failure;
  EXPECT_NE(proof.note.find("waiting Red plane"), std::string::npos) << proof.note;
}

TEST(Solver, AHeadOnLevelIsWonWithTheMeetingAvoided) {
  const LevelProof proof = proveLevel(parsed(kHeadOn), 1);
  ASSERT_TRUE(proof.won) << proof.failure;
  EXPECT_TRUE(proof.note.empty()) << proof.note;
  EXPECT_EQ(proof.plan.strokes.size(), 2u);
  EXPECT_GT(proof.tightestMargin, 1.5f);
}

struct Meeting {
  const char* name;
  std::vector<Vec2> a, b;
  float distance, time;
};

void PrintTo(const Meeting& m, std::ostream* out) { *out << m.name; }

class TrackMeeting : public ::testing::TestWithParam<Meeting> {};

TEST_P(TrackMeeting, ClosestApproach) {
  const Meeting& m = GetParam();
  const Track a = m.a.size() == 1 ? Track::resting(m.a[0]) : Track::along(m.a, 7.0f);
  const Track b = m.b.size() == 1 ? Track::resting(m.b[0]) : Track::along(m.b, 7.0f);
  const Track::Closest c = Track::closest(a, b);
  EXPECT_NEAR(c.distance, m.distance, 1e-3f);
  EXPECT_NEAR(c.time, m.time, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackMeeting,
    ::testing::Values(
        // Head on, 14 apart, closing at 14 a second: they meet after 1 s.
        Meeting{"HeadOn", {{-7, 0}, {7, 0}}, {{7, 0}, {-7, 0}}, 0.0f, 1.0f},
        // The same crossing, one a second later: when the first is past, the second is 7 away...
        // the closest is when both move, 7 / sqrt(2) apart.
        Meeting{"CrossingLate", {{0, -7}, {0, 7}}, {{-14, 0}, {7, 0}}, 4.9497f, 1.5f},
        // One rests at the other's path end: they meet when it arrives.
        Meeting{"Parked", {{0, 0}, {7, 0}}, {{7, 0}}, 0.0f, 1.0f},
        // Side by side, 3 apart, all the way.
        Meeting{"Abreast", {{0, 0}, {0, 14}}, {{3, 0}, {3, 14}}, 3.0f, 0.0f}),
    [](const ::testing::TestParamInfo<Meeting>& info) { return std::string(info.param.name); });

TEST(Track, AStopLeavesItWhereItWasThen) {
  Track t = Track::along({{0, 0}, {7, 0}, {7, 7}}, 7.0f);
  t.stopAt(1.5f);
  EXPECT_NEAR(t.at(10.0f).x, 7.0f, 1e-4f);
  EXPECT_NEAR(t.at(10.0f).y, 3.5f, 1e-4f);
  EXPECT_EQ(t.visits({7, 6}, 1.0f), 0);
  EXPECT_EQ(t.visits({7, 3}, 1.0f), 1);
  // Past a point and back towards it without ever leaving its circle: two approaches.
  const Track there = Track::along({{-2, 0.3f}, {0.8f, 0.3f}, {-2, 0.6f}}, 7.0f);
  EXPECT_EQ(there.visits({0, 0}, 1.0f), 2);
  EXPECT_EQ(Track::along({{-2, 0.3f}, {2, 0.3f}}, 7.0f).visits({0, 0}, 1.0f), 1);
}

TEST(FieldModel, TheFingerAimsWhereTheCameraShowsThePointAtItsDrawingHeight) {
  const LevelData level = parsed(kHeadOn);
  GameJudge judge(level, 1, 540, 1080);
  FieldModel model(level, judge.view(), [&judge](Vec2 p) { return judge.overInterface(p); });
  // The game takes the point where the finger's ray crosses the drawing height, on the field
  // and over a strip alike: 1.5 for planes and the drone, 1.7 for the missile.
  const struct {
    Vec2 point;
    FlierKind kind;
    float height;
  } aims[] = {{{1.0f, -3.0f}, FlierKind::Plane, 1.5f},
              {{4.5f, 5.0f}, FlierKind::Plane, 1.5f},  // over the red strip
              {{-2.0f, 6.0f}, FlierKind::Drone, 1.5f},
              {{-2.0f, 6.0f}, FlierKind::Missile, 1.7f}};
  for (const auto& a : aims) {
    const Ray r = judge.view().rayThrough(model.fingerFor(a.point, a.kind));
    const float along = (a.height - r.origin.y) / r.direction.y;
    EXPECT_NEAR(r.getPoint(along).x, a.point.x, 1e-3f) << a.point.x << ", " << a.point.y;
    EXPECT_NEAR(r.getPoint(along).z, a.point.y, 1e-3f) << a.point.x << ", " << a.point.y;
  }
  // The interface's buttons at the top and bottom are no place to draw.
  EXPECT_TRUE(judge.overInterface({490.0f, 1080.0f - 110.0f}));  // the shop button
  EXPECT_FALSE(judge.overInterface({270.0f, 540.0f}));
}

TEST(FieldModel, NoPointWhereAFlierHidesTheFloorFromTheCamera) {
  // Seen from the camera above the middle, a plane at (1.5, -7) covers the field just beyond
  // it: the finger's ray to (1.5, -8.5) passes through the plane's reach on its way down.
  const LevelData level = parsed(R"({
    "planes": [{"colour": "Red", "position": [1.5, -7]}],
    "tarmacs": [{"colour": "Red", "position": [1.5, 7]}]
  })");
  GameJudge judge(level, 1, 540, 1080);
  FieldModel model(level, judge.view(), [&judge](Vec2 p) { return judge.overInterface(p); });
  EXPECT_FALSE(model.goodPoint({1.5f, -8.5f}, 0, false));
  EXPECT_TRUE(model.goodPoint({1.5f, -5.3f}, 0, false));  // as far on the side towards the middle
  // Near the strip: only the last point may lie on it, and it must.
  EXPECT_FALSE(model.goodPoint({1.5f, 6.5f}, 0, false));
  EXPECT_TRUE(model.goodPoint({1.5f, 6.5f}, 0, true));
  EXPECT_FALSE(model.goodPoint({-3.0f, 0.0f}, 0, true));
  // The strip spans z 5.5 to 8.5. Just short of it the finger's ray still comes down into the
  // strip's collider, which would end the path there: no point, and no last point either,
  // since the plane would fly to a point off its strip.
  EXPECT_FALSE(model.goodPoint({1.5f, 5.3f}, 0, false));
  EXPECT_FALSE(model.goodPoint({1.5f, 5.3f}, 0, true));
  EXPECT_TRUE(model.goodPoint({1.5f, 5.8f}, 0, true));
}

}  // namespace
}  // namespace sky::solver
