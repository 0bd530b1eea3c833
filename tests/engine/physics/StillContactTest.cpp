// Colliders that stay put are not tested against each other again: their contact stands
// while neither moves, and ends at the very step either one moves, changes size or leaves.
#include <gtest/gtest.h>

#include <functional>

#include "backends/headless/HeadlessRunner.h"
#include "engine/physics/PhysicsFixture.h"

namespace sky {
namespace {

using test::ContactLog;
using test::Journal;
using test::wall;

struct Still {
  World w;
  Journal log;
  GameObject& floor = wall(w, "floor", {0, 0, 0}, {5.0f, 0.5f, 5.0f}, &log);
  GameObject& stand = w.createObject("stand");  // the post's parent
  GameObject& post = w.createObject("post", &stand);

  Still() {
    post.transform().setLocalPosition({0, 0.95f, 0});  // sunk 0.05 into the floor's top
    post.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
    post.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = Vec3(0.5f)});
    post.addComponent<ContactLog>(log);
  }
};

const Journal kBegan{"1 floor enter post", "1 post enter floor"};

TEST(StillContacts, StandWhileNothingMoves) {
  Still s;
  HeadlessRunner(s.w, 50).runFrames(60);
  EXPECT_EQ(s.log, kBegan);
}

struct ChangeCase {
  const char* name;
  std::function<void(Still&)> change;
};

class StillPairChanged : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(StillPairChanged, EndsAtTheStepAfterTheChange) {
  Still s;
  HeadlessRunner runner(s.w, 50);
  runner.runFrames(20);
  GetParam().change(s);
  runner.runFrames(5);
  Journal expected = kBegan;
  expected.insert(expected.end(), {"21 floor exit post", "21 post exit floor"});
  EXPECT_EQ(s.log, expected);
}

// Each change leaves a gap of 0.01 to 0.02 (the bounds Bullet pairs by still overlap), so
// only testing the pair again can see that it ended.
INSTANTIATE_TEST_SUITE_P(
    Physics, StillPairChanged,
    ::testing::Values(
        ChangeCase{"KinematicMoved", [](Still& s) { s.post.transform().setLocalPosition({0, 1.02f, 0}); }},
        ChangeCase{"StaticMoved", [](Still& s) { s.floor.transform().setPosition({0, -0.07f, 0}); }},
        ChangeCase{"ParentMoved", [](Still& s) { s.stand.transform().setPosition({0, 0.07f, 0}); }},
        ChangeCase{"ParentScaled", [](Still& s) { s.stand.transform().setLocalScale(Vec3(1.15f)); }},
        ChangeCase{"Shrunk", [](Still& s) { s.post.getComponent<BoxCollider>()->setHalfExtents(Vec3(0.44f)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A still pair that does not touch begins at the step one of them grows into the other.
TEST(StillContacts, BeginAtTheStepOneGrowsIntoTheOther) {
  Still s;
  s.post.transform().setLocalPosition({0, 1.5f, 0});
  HeadlessRunner runner(s.w, 50);
  runner.runFrames(20);
  EXPECT_TRUE(s.log.empty());
  s.floor.getComponent<BoxCollider>()->setHalfExtents({5.0f, 1.2f, 5.0f});
  runner.runFrames(5);
  EXPECT_EQ(s.log, (Journal{"21 floor enter post", "21 post enter floor"}));
}

}  // namespace
}  // namespace sky
