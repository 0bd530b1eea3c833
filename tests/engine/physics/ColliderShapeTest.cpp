// Collider sizes as the physics world sees them: each shape's centre, size, axis
// and the object's scale and rotation, found by pushing a small probe at it until
// the first contact report.
#include <gtest/gtest.h>

#include <functional>

#include "backends/headless/HeadlessRunner.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

namespace sky {
namespace {

using test::ball;
using test::Journal;

// Measures where a collider's surface really is by touch instead of reading its size back. Each
// case builds a target at the origin, then a kinematic probe ball steps towards it, one frame per
// step, until its journal gets a first entry; the probe's distance at that moment gives the
// surface. A last test keeps the probe still and changes the target instead, so its reports come
// from the rebuilt shape alone.
constexpr float kProbeRadius = 0.05f;
constexpr float kStride = 0.005f;  // how far the probe moves a step

// One collider set-up and the distance at which its surface is expected. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct ShapeCase {
  const char* name;
  std::function<void(GameObject& target)> build;
  Vec3 approach;  // unit direction the probe comes from, towards the origin
  float surface;  // where the surface is along `approach`, from the origin
};

class ColliderSurface : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderSurface, IsWhereItsSizeCentreAndScaleSay) {
  const ShapeCase& c = GetParam();
  World w;
  GameObject& target = w.createObject("target");
  c.build(target);
  Journal log;
  GameObject& probe = ball(w, "probe", c.approach * (c.surface + 1.0f), kProbeRadius, BodyKind::Kinematic, &log);
  HeadlessRunner run(w, 50);
  // Negative means no contact yet. If the probe never touches, this value stays and fails the
  // check below.
  float touchedAt = -1.0f;
  for (float d = c.surface + 1.0f; d > 0.0f && touchedAt < 0.0f; d -= kStride) {
    // The probe has to be placed before the frame runs, as that frame's physics step looks for the
    // contact.
    probe.transform().setPosition(c.approach * d);
    run.runFrames(1);
    // d is the distance to the probe's centre, and a step may overshoot by up to one stride. For a
    // surface at 1.0 the first contact falls between 1.045 and 1.05, hence the midpoint and
    // half-stride tolerance below.
    if (!log.empty()) touchedAt = d;
  }
  // First contact at the first probe place no farther than surface + probe radius.
  EXPECT_NEAR(touchedAt, c.surface + kProbeRadius - kStride / 2, kStride / 2 + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderSurface,
    ::testing::Values(
        ShapeCase{"SphereTakesTheLargestScale",
                  [](GameObject& o) {
                    // Only x is stretched, yet the surface along y moves too: 0.5 * 2 = 1.0.
                    o.transform().setLocalScale({2, 1, 1});
                    o.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f});
                  },
                  {0, 1, 0}, 1.0f},
        ShapeCase{"SphereCentreIsScaledWithTheObject",
                  [](GameObject& o) {
                    // The centre goes to 1 * 2 = 2 and the radius to 0.5 * 2 = 1, so the top is at
                    // 3.
                    o.transform().setLocalScale(Vec3(2));
                    o.addComponent<SphereCollider>(SphereColliderDef{.center = {0, 1, 0}, .radius = 0.5f});
                  },
                  {0, 1, 0}, 3.0f},
        ShapeCase{"BoxHalfExtentsScalePerAxis",
                  [](GameObject& o) {
                    o.transform().setLocalScale({1, 3, 1});
                    o.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = {0.5f, 0.25f, 1}});
                  },
                  {0, 1, 0}, 0.75f},
        ShapeCase{"BoxTurnsWithItsObject",
                  [](GameObject& o) {
                    // A quarter turn about y brings the z half extent, 0.25, onto the x axis;
                    // unturned, the surface would be at 1.
                    o.transform().setEulerAngles({0, 90, 0});
                    o.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = {1, 0.5f, 0.25f}});
                  },
                  {1, 0, 0}, 0.25f},
        ShapeCase{"BoxUnderAScaledParent",
                  [](GameObject& o) {
                    o.transform().setLocalScale({2, 2, 2});
                    GameObject& child = o.world().createObject("child", &o);
                    // The parent's scale applies to the child's offset and its size: 1 * 2 + 0.5 *
                    // 2 = 3.
                    child.transform().setLocalPosition({0, 0, 1});
                    child.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = Vec3(0.5f)});
                  },
                  {0, 0, 1}, 3.0f},
        ShapeCase{"CapsuleHeightIsTipToTip",
                  [](GameObject& o) {
                    // The height includes the round caps: 2 * 2 / 2 = 2. If it left them out, the
                    // tip would lie farther out.
                    o.transform().setLocalScale({1, 2, 1});
                    o.addComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.25f, .height = 2.0f});
                  },
                  {0, 1, 0}, 2.0f},
        ShapeCase{"CapsuleRadiusTakesTheScaleAcrossItsAxis",
                  [](GameObject& o) {
                    // The larger of the two scales across the axis counts, even when probed along
                    // the smaller one: 0.25 * 3 = 0.75.
                    o.transform().setLocalScale({1, 2, 3});
                    o.addComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.25f, .height = 2.0f});
                  },
                  {1, 0, 0}, 0.75f},
        ShapeCase{"CapsuleAlongZ",
                  [](GameObject& o) {
                    o.addComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.2f, .height = 3.0f, .axis = 2});
                  },
                  {0, 0, 1}, 1.5f},
        ShapeCase{"CylinderAlongXEnd",
                  [](GameObject& o) {
                    // Axis 0 is x, so the flat end is at half the height, 1.0; the next case
                    // probes the same cylinder's side.
                    o.addComponent<CylinderCollider>(CylinderColliderDef{.radius = 0.3f, .height = 2.0f, .axis = 0});
                  },
                  {1, 0, 0}, 1.0f},
        ShapeCase{"CylinderAlongXSide",
                  [](GameObject& o) {
                    o.addComponent<CylinderCollider>(CylinderColliderDef{.radius = 0.3f, .height = 2.0f, .axis = 0});
                  },
                  {0, 1, 0}, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics, ChangingASizeOrTheScaleAtRunTimeRebuildsTheShape) {
  World w;
  Journal log;
  GameObject& target = w.createObject("target");
  auto& sphere = target.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f});
  // The probe's near side is at 1.0 - 0.05 = 0.95, so the target touches it once its radius
  // reaches about 0.95.
  ball(w, "probe", {0, 1.0f, 0}, kProbeRadius, BodyKind::Kinematic, &log);
  HeadlessRunner run(w, 50);
  run.runFrames(1);
  EXPECT_TRUE(log.empty());
  sphere.setRadius(0.96f);
  run.runFrames(1);
  EXPECT_EQ(log, (Journal{"2 probe enter target"}));
  sphere.setRadius(0.5f);
  run.runFrames(1);
  EXPECT_EQ(log.back(), "3 probe exit target");
  // Reaches the same radius through the scale: 0.5 * 1.92 = 0.96.
  target.transform().setLocalScale(Vec3(1.92f));
  run.runFrames(1);
  EXPECT_EQ(log.back(), "4 probe enter target");
}

}  // namespace
}  // namespace sky
