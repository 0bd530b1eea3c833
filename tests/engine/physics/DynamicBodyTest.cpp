// Dynamic bodies: falling at the free-fall rate, coming to rest, and the pieces
// a crash makes at run time with a body and a sphere collider sized to fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "backends/headless/HeadlessRunner.h"
#include "engine/physics/LocalBounds.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

namespace sky {
namespace {

using test::ball;
using test::ContactLog;
using test::Journal;
using test::wall;

class FallingBall : public ::testing::TestWithParam<bool> {};

// Runs twice, with the floor static and then kinematic, and expects the same fall from both. Only
// the ball carries the journal, so a landing writes one entry, from the ball's side.
TEST_P(FallingBall, LandsAtTheFreeFallTimeAndComesToRest) {
  const bool kinematicFloor = GetParam();
  World w;
  Journal log;
  GameObject& floor = wall(w, "floor", {0, -0.5f, 0}, {10, 0.5f, 10});
  if (kinematicFloor) floor.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
  // Its lowest point starts 5 units above the floor.
  GameObject& piece = ball(w, "piece", {0, 5.5f, 0}, 0.5f, BodyKind::Dynamic, &log);
  HeadlessRunner run(w, 50);

  int landed = 0;
  // Stepping one frame at a time and stopping at the first entry makes `landed` the frame of
  // contact. If nothing lands within 100 frames it stays 0, which the check on the landing time
  // then rejects.
  for (int frame = 1; frame <= 100 && landed == 0; ++frame) {
    run.runFrames(1);
    if (!log.empty()) landed = frame;
  }
  // sqrt(2 × 5 / 9.81) = 1.0096 s, that is 50.5 steps of 0.02 s.
  EXPECT_NEAR(landed, 50.5, 2.0);
  // The frame number that ContactLog wrote must equal the one counted here, and there must be no
  // second entry.
  EXPECT_EQ(log, (Journal{std::to_string(landed) + " piece enter floor"}));

  // Two more seconds are 100 further steps, enough for any bounce to die out before the resting
  // height and speed are read.
  run.runSeconds(2.0);
  // At rest the ball's centre is one radius, 0.5, above the floor's top, which lies at -0.5 + 0.5
  // = 0.
  EXPECT_NEAR(piece.transform().position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(piece.getComponent<Rigidbody>()->velocity()), 0.05f);
  EXPECT_EQ(log.size(), 1u);  // it stays on the floor: no end, no second begin
}

INSTANTIATE_TEST_SUITE_P(Physics, FallingBall, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAKinematicFloor" : "OnAStaticFloor"; });

TEST(Physics, ADynamicBodyTumblesWhenItLandsOffCentre) {
  World w;
  wall(w, "floor", {0, -0.5f, 0}, {10, 0.5f, 10});
  GameObject& plank = w.createObject("plank");
  plank.transform().setPosition({0, 2, 0});
  // The 30° tilt puts the low end's corner about sin 30° × 1 + cos 30° × 0.1 = 0.59 below the
  // centre, so that end touches first and the push there turns the plank.
  plank.transform().setEulerAngles({0, 0, 30});
  plank.addComponent<Rigidbody>();
  plank.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = {1, 0.1f, 0.3f}});
  HeadlessRunner(w, 50).runSeconds(3.0);
  // A tilted plank dropped on one end falls flat.
  const Vec3 up = plank.transform().up();
  // Either broad face may end up on top, so the sign is dropped. A value of 0.99 allows a lean of
  // about 8° from level.
  EXPECT_GT(std::abs(up.y), 0.99f);
  // Lying flat, the centre rests one half-thickness, 0.1, above the floor. On its side or its end
  // it would be 0.3 or 1 up.
  EXPECT_NEAR(plank.transform().position().y, 0.1f, 0.03f);
}

struct FitCase {
  const char* name;
  // Puts the colliders and children on the piece. It has to run before the sphere is added,
  // because the sphere is sized from what is there at that moment.
  std::function<void(GameObject& piece)> build;
  Vec3 center;
  float radius;
};

class SphereFittedToAnObject : public ::testing::TestWithParam<FitCase> {};

TEST_P(SphereFittedToAnObject, HoldsItsBounds) {
  const FitCase& c = GetParam();
  World w;
  GameObject& piece = w.createObject("piece");
  piece.transform().setPosition({4, 3, 2});  // bounds are local: the place does not matter
  c.build(piece);
  // No radius or centre is passed in, so both come from the bounds of the piece and its children.
  SphereCollider& sphere = w.physics().addSphereCollider(piece);
  EXPECT_NEAR(glm::distance(sphere.center(), c.center), 0.0f, 1e-5f);
  EXPECT_NEAR(sphere.radius(), c.radius, 1e-5f);
}

// The expected radius is the largest half-extent of the bounds, not the distance to a corner. For
// half-extents 0.2, 0.3 and 0.1 that is 0.3, where the corner would be 0.37 away.
INSTANTIATE_TEST_SUITE_P(
    Physics, SphereFittedToAnObject,
    ::testing::Values(
        FitCase{"NothingOnItGivesAUnitSizeSphere", [](GameObject&) {}, {0, 0, 0}, 0.5f},
        FitCase{"ItsOwnBox",
                [](GameObject& o) { o.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = {0.2f, 0.3f, 0.1f}}); },
                {0, 0, 0}, 0.3f},
        FitCase{"ItselfAndAnOffsetChild",
                [](GameObject& o) {
                  o.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = Vec3(0.5f)});
                  // The box covers x from -0.5 to 0.5 and the wing's sphere 1.5 to 2.5. Together
                  // they span -0.5 to 2.5, so the centre is at 1 and the radius is 1.5.
                  GameObject& wing = o.world().createObject("wing", &o);
                  wing.transform().setLocalPosition({2, 0, 0});
                  wing.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f});
                },
                {1, 0, 0}, 1.5f},
        FitCase{"AScaledTurnedChild",
                [](GameObject& o) {
                  GameObject& tail = o.world().createObject("tail", &o);
                  // The scale doubles the half-extents to 2, 0.2 and 0.4, and the quarter turn
                  // about y then swaps x and z, giving 0.4, 0.2 and 2. The largest is still 2, so
                  // a radius of 1 would mean the child's scale was lost.
                  tail.transform().setLocalScale({2, 2, 2});
                  tail.transform().setLocalEulerAngles({0, 90, 0});
                  tail.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = {1, 0.1f, 0.2f}});
                },
                {0, 0, 0}, 2.0f},
        FitCase{"InactiveChildrenDoNotCount",
                [](GameObject& o) {
                  o.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = Vec3(0.25f)});
                  GameObject& hidden = o.world().createObject("hidden", &o);
                  // If this child counted, its box would make the radius 5 instead of 0.25.
                  hidden.setActive(false);
                  hidden.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = Vec3(5)});
                },
                {0, 0, 0}, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics, CrashPiecesGetABodyAndASphereFallToTheFloorAndGoWhenDestroyed) {
  World w;
  Journal log;
  // Here the journal hangs on the floor, not on the pieces, so each entry reads "floor enter"
  // followed by the piece's name.
  wall(w, "floor", {0, -0.5f, 0}, {10, 0.5f, 10}, &log);
  GameObject& plane = w.createObject("plane");
  plane.transform().setPosition({0, 1.5f, 0});
  plane.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
  // The parts sit 1 unit from the plane's centre with half-extents of 0.2, so they start 0.2 clear
  // of this sphere and do not begin in contact with it.
  plane.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.6f});
  const std::pair<const char*, Vec3> parts[] = {{"Broke", {-1, 0, 0}}, {"Boom", {1, 0, 0}}, {"model", {0, 0, 1}}};
  for (const auto& [name, at] : parts) {
    GameObject& part = w.createObject(name, &plane);
    part.transform().setLocalPosition(at);
    part.addComponent<BoxCollider>(BoxColliderDef{.halfExtents = Vec3(0.2f)});
  }
  HeadlessRunner run(w, 50);
  run.runFrames(1);
  ASSERT_EQ(w.physics().collisionObjectCount(), 5);  // floor, plane, three parts

  // What a crash does to every child but the last.
  std::vector<GameObject*> pieces{plane.child(0), plane.child(1)};
  // The pointers were collected first because detaching a piece changes the plane's list of
  // children. The sphere is fitted to the part's own box, and the delayed destroy leaves the piece
  // 3 seconds in which to fall.
  for (GameObject* piece : pieces) {
    w.physics().addBody(*piece);
    w.physics().addSphereCollider(*piece);
    piece->setParent(nullptr);
    w.destroy(*piece, 3.0f);
  }
  EXPECT_NEAR(pieces[0]->getComponent<SphereCollider>()->radius(), 0.2f, 1e-5f);
  // Detaching keeps the world position: the plane's (0, 1.5, 0) plus the local (-1, 0, 0).
  EXPECT_EQ(pieces[0]->transform().position(), Vec3(-1, 1.5f, 0));

  run.runSeconds(1.5);
  // They fall 1.3 units: sqrt(2 × 1.3 / 9.81) = 0.51 s, 26 steps after the crash in frame 1.
  // Each lands on its box and its new sphere at once: one report per pair of colliders.
  ASSERT_EQ(log.size(), 4u);
  // The text before the first space is the frame number. Reusing it in all four expected entries
  // demands that both pieces land at the same step, with both of their colliders.
  const std::string landed = log[0].substr(0, log[0].find(' '));
  EXPECT_NEAR(std::stoi(landed), 27, 2);
  EXPECT_EQ(log, (Journal{landed + " floor enter Broke", landed + " floor enter Boom", landed + " floor enter Broke",
                          landed + " floor enter Boom"}));
  for (GameObject* piece : pieces) EXPECT_NEAR(piece->transform().position().y, 0.2f, 0.03f);
  EXPECT_EQ(plane.transform().position(), Vec3(0, 1.5f, 0));  // the plane stays where it flies

  // This brings the time since the crash to 3.1 seconds, just past the 3 second delay, so the
  // piece pointers are not used again below. The unchanged journal shows that removing the pieces
  // sends the floor no exit report.
  run.runSeconds(1.6);
  EXPECT_EQ(w.physics().collisionObjectCount(), 3);  // floor, plane, model
  EXPECT_EQ(log.size(), 4u);
}

TEST(Physics, AMultiColliderBodyReportsThroughTheColliderThatTouched) {
  World w;
  Journal log;
  wall(w, "floor", {0, -0.5f, 0}, {10, 0.5f, 10});
  GameObject& piece = w.createObject("piece");
  piece.transform().setPosition({0, 1, 0});
  piece.addComponent<Rigidbody>();
  // The body's object and both children all write to one journal, so its order shows who is told
  // first: the child whose collider touched, then the owner of the body. The upper child must stay
  // silent.
  piece.addComponent<ContactLog>(log);
  GameObject& upper = w.createObject("upper", &piece);
  upper.transform().setLocalPosition({0, 0.5f, 0});
  upper.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.25f});
  upper.addComponent<ContactLog>(log);
  GameObject& lower = w.createObject("lower", &piece);
  lower.transform().setLocalPosition({0, -0.5f, 0});
  lower.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.25f});
  lower.addComponent<ContactLog>(log);

  HeadlessRunner(w, 50).runSeconds(0.6);
  // The lower ball's bottom starts 0.25 above the floor: it lands in about 0.23 s.
  ASSERT_EQ(log.size(), 2u);
  // Cutting at the first space drops the frame number, so the order and the names are checked but
  // not the exact step.
  EXPECT_EQ(log[0].substr(log[0].find(' ')), " lower enter floor");
  EXPECT_EQ(log[1].substr(log[1].find(' ')), " piece enter floor");
  // A ray finds the child collider it hits, not just the body.
  const auto hit = w.physics().raycast({{0, 5, 0}, {0, -1, 0}}, 10, LayerMask::everything());
  ASSERT_TRUE(hit);
  // The ray comes down the axis on which both balls sit, so it meets the upper one first. The
  // expected object is the child, although the body belongs to its parent.
  EXPECT_EQ(hit->object, &upper);
}

TEST(Physics, MovingADynamicBodyByCodeTeleportsIt) {
  World w;
  wall(w, "floor", {0, -0.5f, 0}, {10, 0.5f, 10});
  GameObject& piece = ball(w, "piece", {0, 0.5f, 0}, 0.5f, BodyKind::Dynamic);
  HeadlessRunner run(w, 50);
  run.runFrames(10);
  // The body has to take over this position. If the simulation wrote its own old one back instead,
  // x would return to 0 during the next ten frames.
  piece.transform().setPosition({3, 0.5f, 0});
  run.runFrames(10);
  EXPECT_NEAR(piece.transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(piece.transform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace sky
