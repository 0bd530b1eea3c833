// Ray casts: layers, triggers, distance limits, objects moved this frame, and
// the finger's ray from a camera looking straight down at the field.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "backends/headless/HeadlessRunner.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace sky {
namespace {

using test::wall;

// Starts 20 above the floor's top at y = 0, so a hit on the floor has a distance of exactly 20.
const Ray kDown{{0, 20, 0}, {0, -1, 0}};

// A field: the floor and a red tarmac on "AirPlane", and a cloud on "Default" above them.
struct Field {
  // The world must stay the first member: members are initialised in order of declaration, and the
  // three objects below are created in it.
  World w;
  GameObject& floor = wall(w, "floor", {0, -0.5f, 0}, {10, 0.5f, 10});
  GameObject& tarmac = wall(w, "Red", {3, 0.05f, 0}, {1, 0.05f, 1});
  GameObject& cloud = wall(w, "cloud", {0, 5, 0}, {1, 0.5f, 1});
  Field() {
    floor.setLayer(Layers::kAirPlane);
    tarmac.setLayer(Layers::kAirPlane);
    // Makes the tarmac a trigger, so the cases that expect "Red" also show that rays do not skip
    // triggers.
    tarmac.getComponent<BoxCollider>()->setTrigger(true);
  }
};

struct RayCase {
  const char* name;
  Ray ray;
  LayerMask mask;
  const char* object;  // nullptr: no hit
  Vec3 point;
  Vec3 normal;
};

class RayOverAField : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayOverAField, HitsTheFirstColliderOnTheMaskedLayers) {
  const RayCase& c = GetParam();
  Field f;
  const auto hit = f.w.physics().raycast(c.ray, 100, c.mask);
  // A case without an object expects a miss, and its point and normal are not looked at.
  if (!c.object) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), c.object);
  EXPECT_NEAR(glm::distance(hit->point, c.point), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 1e-3f);
  // The distance is in world units, not in multiples of the direction. The case with direction (0,
  // -4, 0) must still report 20 - 0.1 = 19.9, not a quarter of that.
  EXPECT_NEAR(hit->distance, glm::distance(c.ray.origin, c.point), 1e-3f);
  EXPECT_EQ(hit->collider, hit->object->getComponent<BoxCollider>());
}

// Expected points follow from centre plus half-extent: the cloud's top is 5 + 0.5 = 5.5, the
// tarmac's 0.05 + 0.05 = 0.1, and the floor's side is at x = -10. The side-on ray runs at z = 3,
// clear of the tarmac, which ends at z = 1.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayOverAField,
    ::testing::Values(
        RayCase{"AirPlaneSeesPastTheCloud", kDown, LayerMask::of({"AirPlane"}), "floor", {0, 0, 0}, {0, 1, 0}},
        RayCase{"DefaultStopsAtTheCloud", kDown, LayerMask::of({"Default"}), "cloud", {0, 5.5f, 0}, {0, 1, 0}},
        RayCase{"EverythingStopsAtTheCloud", kDown, LayerMask::everything(), "cloud", {0, 5.5f, 0}, {0, 1, 0}},
        RayCase{"NoLayerSeesNothing", kDown, LayerMask(), nullptr, {}, {}},
        RayCase{"TriggersOnTheLayerAreHit", {{3, 20, 0}, {0, -1, 0}}, LayerMask::of({"AirPlane"}), "Red",
                {3, 0.1f, 0}, {0, 1, 0}},
        RayCase{"SideOn", {{-20, -0.5f, 3}, {1, 0, 0}}, LayerMask::of({"AirPlane"}), "floor", {-10, -0.5f, 3},
                {-1, 0, 0}},
        RayCase{"DirectionNeedNotBeUnitLength", {{3, 20, 0}, {0, -4, 0}}, LayerMask::of({"AirPlane"}), "Red",
                {3, 0.1f, 0}, {0, 1, 0}},
        RayCase{"PointingAway", {{0, 20, 0}, {0, 1, 0}}, LayerMask::everything(), nullptr, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics, RaysMeetEveryShapeOnItsSurface) {
  World w;
  GameObject& o = w.createObject("shape");
  // The shift of 0.3 makes the downward ray pass beside the middle. It should meet the sphere of
  // radius 0.7 at a height of √(0.49 - 0.09) = 0.63, which a hit on a bounding box would get
  // wrong.
  o.transform().setPosition({0.3f, 0, 0});
  const Ray slanted{{-5, 8, 0.2f}, glm::normalize(Vec3(5.3f, -8, -0.2f))};  // aimed at the shape's middle
  std::vector<std::pair<Collider*, float>> shapes{
      {&o.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.7f}), 0.7f},
      {&o.addComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.4f, .height = 3, .axis = 0}), 0.4f},
      {&o.addComponent<CylinderCollider>(CylinderColliderDef{.radius = 0.6f, .height = 3, .axis = 2}), 0.6f}};
  // All three shapes share one object and overlap. They are switched on one at a time, since
  // otherwise the outermost would answer for the others.
  for (auto& [shape, radius] : shapes) shape->setEnabled(false);
  // Every shape here is round about the point or axis the rays cross: a hit is `radius` from it.
  auto offAxis = [&](const Collider* shape, const Vec3& hit) {
    const Vec3 p = hit - o.transform().position();
    if (shape == shapes[0].first) return glm::length(p);
    return shape == shapes[1].first ? std::hypot(p.y, p.z) : std::hypot(p.x, p.y);
  };
  for (auto& [shape, radius] : shapes) {
    shape->setEnabled(true);
    for (const Ray& ray : {kDown, slanted}) {
      const auto hit = w.physics().raycast(ray, 100, LayerMask::everything());
      ASSERT_TRUE(hit);
      EXPECT_NEAR(offAxis(shape, hit->point), radius, 2e-3f);
    }
    shape->setEnabled(false);
  }
}

TEST(Physics, RaysStopAtTheirMaximumDistance) {
  Field f;
  const LayerMask airPlane = LayerMask::of({"AirPlane"});
  // The limits stand 0.1 either side of the true distance of 20. The mask leaves out the cloud,
  // which would otherwise be hit at 14.5, and a limit of zero finds nothing.
  EXPECT_FALSE(f.w.physics().raycast(kDown, 19.9f, airPlane));
  EXPECT_TRUE(f.w.physics().raycast(kDown, 20.1f, airPlane));
  EXPECT_FALSE(f.w.physics().raycast(kDown, 0.0f, airPlane));
}

TEST(Physics, RaysSeeWhatChangedThisFrameWithoutAStep) {
  Field f;
  const LayerMask airPlane = LayerMask::of({"AirPlane"});
  // One step lets the world take in the first layout. No step follows, so each later answer
  // depends on the ray cast itself picking up the change.
  f.w.step(0.02f);
  // Moved by code: the tarmac slides under the ray.
  f.tarmac.transform().setPosition({0, 0.05f, 0});
  auto hit = f.w.physics().raycast(kDown, 100, airPlane);
  ASSERT_TRUE(hit);
  // The moved tarmac's top is at 0.1, above the floor's 0, so it is now the first thing met.
  EXPECT_EQ(hit->object, &f.tarmac);
  // Switched off: gone at once.
  f.tarmac.getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(f.w.physics().raycast(kDown, 100, airPlane)->object, &f.floor);
  // Made just now, on a layer changed just now.
  GameObject& plane = wall(f.w, "plane", {0, 1.5f, 0}, Vec3(0.3f));
  // The new box is already above the floor but still on its starting layer, which the mask leaves
  // out, so the ray goes through to the floor.
  EXPECT_EQ(f.w.physics().raycast(kDown, 100, airPlane)->object, &f.floor);
  plane.setLayer(Layers::kAirPlane);
  hit = f.w.physics().raycast(kDown, 100, airPlane);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &plane);
  // The top of the new box is 1.5 + 0.3 = 1.8.
  EXPECT_NEAR(hit->point.y, 1.8f, 1e-3f);
}

TEST(Physics, TheFingerLandsOnTheFieldWhereThePlayerSeesIt) {
  Field f;
  GameObject& eye = f.w.createObject("Main Camera");
  eye.setTag("MainCamera");
  eye.transform().setPosition({0, 20, 0});
  eye.transform().setEulerAngles({90, 0, 0});  // looking straight down, +z at the top of the screen
  eye.addComponent<Camera>();
  f.cloud.setActive(false);
  Camera* camera = Camera::main(f.w);
  ASSERT_TRUE(camera);
  const LayerMask airPlane = LayerMask::of({"AirPlane"});
  // Each spot goes from world to pixel, from pixel to ray, and from ray back to the surface, and
  // must return to where it began. The first four lie on the floor at y = 0; the last lies on the
  // tarmac's top, so its height is 0.1.
  for (const Vec3& spot : {Vec3(0, 0, 0), Vec3(-4, 0, 9), Vec3(5.5f, 0, -9.5f), Vec3(1.25f, 0, 3.5f), Vec3(3, 0.1f, 0.5f)}) {
    SCOPED_TRACE(testing::Message() << spot.x << ", " << spot.y << ", " << spot.z);
    const Vec2 shown = camera->worldToScreenPoint(spot);
    // Keeps the spots on the 540 by 1080 screen, so that each stands for a place a finger could
    // really touch.
    ASSERT_GE(shown.x, 0.0f);
    ASSERT_LE(shown.x, 540.0f);
    ASSERT_GE(shown.y, 0.0f);
    ASSERT_LE(shown.y, 1080.0f);
    const auto hit = f.w.physics().raycast(camera->screenPointToRay(shown), 100, airPlane);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(glm::distance(hit->point, spot), 0.0f, 2e-3f);
  }
  // The tarmac is where it shows: a touch on its middle finds it by name.
  const auto hit = f.w.physics().raycast(camera->screenPointToRay(camera->worldToScreenPoint({3, 0.1f, 0})), 100, airPlane);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Red");
}

}  // namespace
}  // namespace sky
