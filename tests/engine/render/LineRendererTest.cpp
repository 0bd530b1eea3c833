// Line points as the path drawing sets them, and the ribbon drawn through them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LineRibbon.h"

namespace sky {
namespace {

TEST(LineRenderer, GrowingKeepsPointsAndAddsThemAtTheOrigin) {
  World w;
  LineRenderer& line = w.createObject("Red").addComponent<LineRenderer>();
  // The count is set first because writing a point does not lengthen the line.
  line.setPositionCount(2);
  line.setPosition(0, {1, 1.5f, 2});
  line.setPosition(1, {3, 1.5f, 4});
  line.setPositionCount(4);
  EXPECT_EQ(line.positions(), (std::vector<Vec3>{{1, 1.5f, 2}, {3, 1.5f, 4}, {0, 0, 0}, {0, 0, 0}}));
  // Shrinking drops points from the end and leaves the first ones as they were.
  line.setPositionCount(1);
  EXPECT_EQ(line.positions(), (std::vector<Vec3>{{1, 1.5f, 2}}));
  // A negative count is treated as zero and empties the line.
  line.setPositionCount(-3);
  EXPECT_EQ(line.positionCount(), 0);
}

TEST(LineRenderer, PointOutsideTheCountIsIgnored) {
  World w;
  LineRenderer& line = w.createObject("Red").addComponent<LineRenderer>();
  line.setPositionCount(1);
  // With one point, index 1 is just past the end. A refused write returns false and must leave the
  // stored points untouched, as the comparison below confirms.
  EXPECT_FALSE(line.setPosition(1, {5, 5, 5}));
  EXPECT_FALSE(line.setPosition(-1, {5, 5, 5}));
  EXPECT_TRUE(line.setPosition(0, {2, 2, 2}));
  EXPECT_EQ(line.positions(), (std::vector<Vec3>{{2, 2, 2}}));
  // Reading outside the count gives the origin instead of failing.
  EXPECT_EQ(line.position(7), Vec3(0.0f));
}

// Half-width of the ribbon across a straight path along x, near x = `at`.
float halfWidthNear(const std::vector<Vec3>& tris, float at) {
  // The path runs along x, so the ribbon's width lies in z. If no vertex is near `at` the result
  // stays 0, which fails the callers' checks.
  float widest = 0.0f;
  for (const Vec3& v : tris)
    if (std::abs(v.x - at) < 1e-3f) widest = std::max(widest, std::abs(v.z));
  return widest;
}

TEST(LineRibbon, WidthGoesFromStartToEndAlongTheLength) {
  // The middle point is a quarter of the way by length (2 of 8) but half way by index. By length
  // the width there is 0.4 - 0.2 × 0.25 = 0.35, so half is 0.175; by index it would be 0.15.
  const std::vector<Vec3> path{{0, 1.5f, 0}, {2, 1.5f, 0}, {8, 1.5f, 0}};
  const auto tris = LineRibbon::build(path, 0.4f, 0.2f);
  ASSERT_FALSE(tris.empty());
  EXPECT_EQ(tris.size() % 3, 0u);
  EXPECT_NEAR(halfWidthNear(tris, 0.0f), 0.2f, 1e-4f);
  EXPECT_NEAR(halfWidthNear(tris, 2.0f), 0.5f * (0.4f - 0.2f * 0.25f), 1e-4f);
  EXPECT_NEAR(halfWidthNear(tris, 8.0f), 0.1f, 1e-4f);
}

TEST(LineRibbon, LiesFlatAtItsPointsHeightAndFacesUp) {
  const std::vector<Vec3> path{{0, 1.5f, 0}, {1, 1.5f, 1}, {0, 1.5f, 2}};
  // The last argument lifts the ribbon above its points: 1.5 + 0.01 = 1.51.
  const auto tris = LineRibbon::build(path, 0.4f, 0.4f, 0.01f);
  for (const Vec3& v : tris) EXPECT_FLOAT_EQ(v.y, 1.51f);
  // Each group of three vertices is one triangle. An upward cross product means it winds
  // counter-clockwise seen from above; zero is accepted so that a triangle without area passes.
  for (std::size_t i = 0; i < tris.size(); i += 3)
    EXPECT_GE(glm::cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i]).y, 0.0f);
}

TEST(LineRibbon, OnePointIsARoundDotAndNoPointsIsNothing) {
  EXPECT_TRUE(LineRibbon::build(std::vector<Vec3>{}, 0.4f, 0.4f).empty());
  const auto dot = LineRibbon::build(std::vector<Vec3>{{1, 0, 1}}, 0.4f, 0.4f);
  ASSERT_FALSE(dot.empty());
  // The dot's radius is half the width, 0.2, with a little slack for rounding.
  for (const Vec3& v : dot) EXPECT_LE(glm::distance(v, Vec3(1, 0, 1)), 0.2f + 1e-5f);
}

TEST(LineRibbon, ComesFromTheRenderersPointsAndWidths) {
  World w;
  LineRenderer& line = w.createObject("Blue").addComponent<LineRenderer>();
  // Both widths are set, so the ribbon is even and its half-width at the far end must be 0.3. This
  // overload takes points and widths from the renderer instead of as arguments.
  line.setStartWidth(0.6f);
  line.setEndWidth(0.6f);
  line.setPositions({{0, 1.5f, 0}, {4, 1.5f, 0}});
  const auto tris = LineRibbon::build(line);
  EXPECT_NEAR(halfWidthNear(tris, 4.0f), 0.3f, 1e-4f);
}

// The drawn look: corners cut but the ends kept, each vertex's distance along the path, the
// part flown faded out and the direction glints carried forward by the cue.
TEST(LineRibbon, SmoothingCutsCornersAndKeepsTheEnds) {
  const std::vector<Vec3> path{{0, 1.5f, 0}, {2, 1.5f, 0}, {2, 1.5f, 2}};
  const auto smooth = LineRibbon::smoothed(path);
  EXPECT_GT(smooth.size(), path.size());
  // The ends are compared exactly: smoothing must copy them, not recompute them.
  EXPECT_EQ(smooth.front(), path.front());
  EXPECT_EQ(smooth.back(), path.back());
  // No smoothed point may come within 0.2 of the old corner, so keeping the corner and merely
  // adding points round it would fail.
  for (const Vec3& p : smooth) EXPECT_GT(glm::distance(p, Vec3(2, 1.5f, 0)), 0.2f) << "the corner is cut";
}

TEST(LineRibbon, ShadedRibbonKnowsHowFarAlongEachCornerIs) {
  World w;
  LineRenderer& line = w.createObject("Red").addComponent<LineRenderer>();
  // Three stretches of 3 units make a length of 9. Cutting the corners can only shorten that, so 9
  // is an upper limit for every distance along the path.
  line.setPositions({{0, 1.5f, 0}, {3, 1.5f, 0}, {3, 1.5f, 3}, {6, 1.5f, 3}});
  const auto ribbon = LineRibbon::buildShaded(line);
  // The two arrays run in parallel, with one distance for each vertex.
  ASSERT_EQ(ribbon.vertices.size(), ribbon.along.size());
  ASSERT_EQ(ribbon.vertices.size() % 3, 0u);
  for (std::size_t i = 0; i < ribbon.vertices.size(); ++i) {
    // The round ends reach beyond the path, yet their distances must not drop below zero or pass
    // its length.
    EXPECT_GE(ribbon.along[i], 0.0f);
    EXPECT_LE(ribbon.along[i], 9.0f);
  }
  for (std::size_t i = 0; i < ribbon.vertices.size(); i += 3)
    EXPECT_GE(glm::cross(ribbon.vertices[i + 1] - ribbon.vertices[i], ribbon.vertices[i + 2] - ribbon.vertices[i]).y,
              -1e-6f);
  // Both ends are round: vertices reach half a width behind the start and past the end.
  EXPECT_LT(std::min_element(ribbon.vertices.begin(), ribbon.vertices.end(),
                             [](const Vec3& a, const Vec3& b) { return a.x < b.x; })->x,
            -0.15f);
}

TEST(LineRibbon, FlownPartFadesAndTheCueGlintsMoveForward) {
  const Vec4 red{0.9f, 0.2f, 0.2f, 1.0f};
  EXPECT_EQ(LineRibbon::shade(red, 3.0f, 0.0f, 0.0f), red) << "nothing flown, no cue: as it is";
  // The arguments after the colour are the distance along the path, the distance flown and the
  // cue's position. A point at 2 with 4 flown is already passed, so it is fully transparent.
  EXPECT_FLOAT_EQ(LineRibbon::shade(red, 2.0f, 4.0f, 0.0f).a, 0.0f) << "behind the flier";
  EXPECT_FLOAT_EQ(LineRibbon::shade(red, 4.0f + LineRibbon::kFadeLength, 4.0f, 0.0f).a, 1.0f) << "ahead of it";
  const float half = LineRibbon::shade(red, 4.0f + 0.5f * LineRibbon::kFadeLength, 4.0f, 0.0f).a;
  // Half way through the fade only a middling alpha is asked for, which leaves the shape of the
  // fade curve free.
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, 0.8f);
  // A glint is lighter than the line; moving the cue on moves it forward by as much.
  const float into = 0.5f * LineRibbon::kCueLength;
  // A glint starts at the cue's position, here 1, and runs for kCueLength, so this samples its
  // middle. Green is compared because red's low 0.2 leaves it room to grow lighter.
  const Vec4 glint = LineRibbon::shade(red, 1.0f + into, 0.0f, 1.0f);
  EXPECT_GT(glint.g, red.g + 0.1f);
  // The point and the cue both move on by 0.5, so the same spot within the glint is sampled and
  // the shade must match.
  EXPECT_NEAR(LineRibbon::shade(red, 1.5f + into, 0.0f, 1.5f).g, glint.g, 1e-5f);
  // The gap runs from kCueLength to kCueSpacing beyond the cue. The mean of the two is its middle,
  // where the line keeps its own colour.
  EXPECT_NEAR(LineRibbon::shade(red, 1.0f + 0.5f * (LineRibbon::kCueSpacing + LineRibbon::kCueLength), 0.0f, 1.0f).g,
              red.g, 1e-6f)
      << "between glints";
}

}  // namespace
}  // namespace sky
