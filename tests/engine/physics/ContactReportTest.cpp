// Collision and trigger reports: exact begin and end steps for tweened movers,
// who hears of a contact, and colliders that are switched off, deactivated or
// destroyed while touching.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/TweenManager.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

namespace sky {
namespace {

using test::ball;
using test::ContactLog;
using test::Journal;
using test::wall;

// At 50 frames a second a tween made before frame 1 has moved (n - 1) steps when
// frame n's physics step looks: a mover at 7 units/s from x = -5 is at -5 + 0.14 (n - 1).
struct MoverCase {
  const char* name;
  BodyKind wallBody;  // Kinematic, or Dynamic standing for "no body: static"
  bool moverHasBody;
  Journal expected;
};

class MoverPastAWall : public ::testing::TestWithParam<MoverCase> {};

TEST_P(MoverPastAWall, ReportsBeginAndEndAtTheExactStep) {
  const MoverCase& c = GetParam();
  World w;
  Journal log;
  GameObject& box = wall(w, "wall", {0, 0, 0}, Vec3(0.5f), &log);
  if (c.wallBody == BodyKind::Kinematic) box.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
  GameObject& mover = w.createObject("mover");
  mover.transform().setPosition({-5, 0, 0});
  if (c.moverHasBody) mover.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
  mover.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f});
  mover.addComponent<ContactLog>(log);
  w.tweens().move(mover.transform(), {5, 0, 0}, 10.0f / 7.0f).setEase(Ease::Linear);

  HeadlessRunner(w, 50).runSeconds(2.0);
  EXPECT_EQ(log, c.expected);
}

// Touching while |x| <= 1 (radius 0.5 + half width 0.5): frame 29 is at -1.08, 30 at -0.94,
// 43 at 0.88 and 44 at 1.02.
INSTANTIATE_TEST_SUITE_P(
    Physics, MoverPastAWall,
    ::testing::Values(
        MoverCase{"KinematicAgainstStatic", BodyKind::Dynamic, true,
                  {"30 wall enter mover", "30 mover enter wall", "44 wall exit mover", "44 mover exit wall"}},
        MoverCase{"KinematicAgainstKinematic", BodyKind::Kinematic, true,
                  {"30 wall enter mover", "30 mover enter wall", "44 wall exit mover", "44 mover exit wall"}},
        MoverCase{"TwoStaticCollidersNeverReport", BodyKind::Dynamic, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics, TwoKinematicMoversMeetingHeadOnBeginAndEndAtTheExactStep) {
  World w;
  Journal log;
  GameObject& a = ball(w, "a", {-5, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
  GameObject& b = ball(w, "b", {5, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
  w.tweens().move(a.transform(), {5, 0, 0}, 10.0f / 3.5f).setEase(Ease::Linear);
  w.tweens().move(b.transform(), {-5, 0, 0}, 10.0f / 3.5f).setEase(Ease::Linear);

  HeadlessRunner(w, 50).runSeconds(2.0);
  // Their gap is 10 - 0.14 (n - 1) between centres: 1.04 at frame 65, 0.90 at 66;
  // -0.92 at 79, -1.06 at 80.
  EXPECT_EQ(log, (Journal{"66 a enter b", "66 b enter a", "80 a exit b", "80 b exit a"}));
}

TEST(Physics, KinematicContactsAreNeverPushedApart) {
  World w;
  GameObject& mover = ball(w, "mover", {0, 0, 0}, 0.5f, BodyKind::Kinematic);
  wall(w, "wall", {0.5f, 0, 0}, Vec3(0.5f));
  HeadlessRunner(w, 50).runFrames(20);
  EXPECT_EQ(mover.transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(w.physics().touchingPairCount(), 1u);
}

TEST(Physics, TriggerReportsOneEnterPerEntryToBothObjects) {
  World w;
  Journal log;
  GameObject& coin = w.createObject("coin");
  coin.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f, .isTrigger = true});
  coin.addComponent<ContactLog>(log);
  GameObject& plane = ball(w, "plane", {-3, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
  // There and back: two entries, with frames inside the coin in between.
  w.tweens().move(plane.transform(), {3, 0, 0}, 1.0f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);

  HeadlessRunner(w, 50).runSeconds(2.5);
  // Touching while |x| <= 1: x = -3 + 0.12 (n - 1) meets it at frame 18 (-0.96), and on the
  // way back x = 3 - 0.12 (n - 51) at frame 68 (0.96).
  EXPECT_EQ(log, (Journal{"18 coin trigger plane", "18 plane trigger coin", "68 coin trigger plane",
                          "68 plane trigger coin"}));
}

TEST(Physics, ACollisionNamesTheOtherBodysObjectAndReachesTheBodysObjectToo) {
  World w;
  Journal log;
  wall(w, "tarmac", {0, 0, 0}, Vec3(0.5f), &log);
  GameObject& plane = w.createObject("plane");
  plane.transform().setPosition({3, 0, 0});
  plane.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
  plane.addComponent<ContactLog>(log);
  GameObject& model = w.createObject("model", &plane);
  model.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f});
  model.addComponent<ContactLog>(log);

  HeadlessRunner run(w, 50);
  run.runFrames(1);
  plane.transform().setPosition({0.9f, 0, 0});
  run.runFrames(1);
  EXPECT_EQ(log, (Journal{"2 tarmac enter plane", "2 model enter tarmac", "2 plane enter tarmac"}));
}

TEST(Physics, ATriggerNamesTheColliderThatEnteredIt) {
  World w;
  Journal log;
  GameObject& coin = w.createObject("coin");
  coin.addComponent<BoxCollider>(BoxColliderDef{.isTrigger = true});
  coin.addComponent<ContactLog>(log);
  GameObject& plane = w.createObject("plane");
  plane.transform().setPosition({0.5f, 0, 0});
  plane.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
  GameObject& model = w.createObject("model", &plane);
  model.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.25f});

  HeadlessRunner(w, 50).runFrames(1);
  EXPECT_EQ(log, (Journal{"1 coin trigger model"}));
}

// Ways a touching collider can leave the physics world, and come back.
struct LeaveCase {
  const char* name;
  std::function<void(GameObject& mover, SphereCollider& collider)> leave;
  std::function<void(GameObject& mover, SphereCollider& collider)> back;  // empty: it never comes back
};

class ColliderLeavingWhileTouching : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ColliderLeavingWhileTouching, ReportsNoEndAndNothingWhileGoneAndBeginsAfreshWhenBack) {
  const LeaveCase& c = GetParam();
  World w;
  Journal log;
  wall(w, "wall", {0, 0, 0}, Vec3(0.5f), &log);
  GameObject& holder = w.createObject("holder");
  GameObject& mover = w.createObject("mover", &holder);
  mover.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
  auto& collider = mover.addComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f});
  mover.addComponent<ContactLog>(log);
  HeadlessRunner run(w, 50);
  run.runFrames(2);
  ASSERT_EQ(log, (Journal{"1 wall enter mover", "1 mover enter wall"}));

  const Handle<GameObject> alive = mover.handle();
  c.leave(mover, collider);
  run.runFrames(3);
  EXPECT_EQ(w.physics().touchingPairCount(), 0u);
  EXPECT_EQ(w.physics().collisionObjectCount(), 1);  // the wall alone
  // Gone, it passes out of the wall and back in without a word.
  if (alive) alive->transform().setPosition({3, 0, 0});
  run.runFrames(2);
  if (alive) alive->transform().setPosition({0.2f, 0, 0});
  run.runFrames(2);
  EXPECT_EQ(log.size(), 2u);
  if (!c.back) return;

  c.back(mover, collider);
  run.runFrames(1);
  EXPECT_EQ(log, (Journal{"1 wall enter mover", "1 mover enter wall", "10 wall enter mover", "10 mover enter wall"}));
  mover.transform().setPosition({3, 0, 0});
  run.runFrames(1);
  EXPECT_EQ(log.back(), "11 mover exit wall");
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderLeavingWhileTouching,
    ::testing::Values(
        LeaveCase{"SwitchedOff", [](GameObject&, SphereCollider& c) { c.setEnabled(false); },
                  [](GameObject&, SphereCollider& c) { c.setEnabled(true); }},
        LeaveCase{"ObjectDeactivated", [](GameObject& o, SphereCollider&) { o.setActive(false); },
                  [](GameObject& o, SphereCollider&) { o.setActive(true); }},
        LeaveCase{"ParentDeactivated", [](GameObject& o, SphereCollider&) { o.parent()->setActive(false); },
                  [](GameObject& o, SphereCollider&) { o.parent()->setActive(true); }},
        LeaveCase{"BodyAndColliderSwitchedOff",
                  [](GameObject& o, SphereCollider& c) {
                    o.getComponent<Rigidbody>()->setEnabled(false);
                    c.setEnabled(false);
                  },
                  [](GameObject& o, SphereCollider& c) {
                    c.setEnabled(true);
                    o.getComponent<Rigidbody>()->setEnabled(true);
                  }},
        LeaveCase{"Destroyed", [](GameObject& o, SphereCollider&) { o.world().destroy(o); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics, ColliderSwitchedOffBeforeContactReportsNothing) {
  World w;
  Journal log;
  wall(w, "wall", {0, 0, 0}, Vec3(0.5f), &log);
  GameObject& mover = ball(w, "mover", {-5, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
  mover.getComponent<SphereCollider>()->setEnabled(false);
  w.tweens().move(mover.transform(), {5, 0, 0}, 10.0f / 7.0f).setEase(Ease::Linear);
  HeadlessRunner(w, 50).runSeconds(2.0);
  EXPECT_TRUE(log.empty());
}

TEST(Physics, AHandlerDestroyingTheOtherObjectStopsEveryLaterReportAboutIt) {
  World w;
  Journal log;
  // The plane is made first, so its report comes first in the delivery.
  GameObject& plane = ball(w, "plane", {0, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
  GameObject& drone = ball(w, "drone", {0.8f, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
  drone.addComponent<ContactLog>(log);  // a second behaviour on the doomed object
  wall(w, "cloud", {1.6f, 0, 0}, Vec3(0.5f), &log);  // touches the drone only
  plane.getComponent<ContactLog>()->onEnter = [&](GameObject& other) { w.destroy(other); };

  HeadlessRunner run(w, 50);
  run.runFrames(3);
  EXPECT_EQ(log, (Journal{"1 plane enter drone"}));
  EXPECT_EQ(w.physics().touchingPairCount(), 0u);
  EXPECT_EQ(w.physics().collisionObjectCount(), 2);
}

TEST(Physics, AHandlerDeactivatingItsOwnObjectStopsTheRestOfItsReports) {
  World w;
  Journal log;
  GameObject& missile = ball(w, "missile", {0, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
  missile.addComponent<ContactLog>(log);
  wall(w, "ufo", {0.8f, 0, 0}, Vec3(0.5f), &log);
  missile.getComponent<ContactLog>()->onEnter = [&](GameObject&) { missile.setActive(false); };

  HeadlessRunner run(w, 50);
  run.runFrames(2);
  EXPECT_EQ(log, (Journal{"1 missile enter ufo"}));
  missile.getComponent<ContactLog>()->onEnter = nullptr;
  missile.setActive(true);
  run.runFrames(1);
  // Back while overlapping: a fresh begin for both of its behaviours and for the ufo.
  EXPECT_EQ(log, (Journal{"1 missile enter ufo", "3 missile enter ufo", "3 missile enter ufo", "3 ufo enter missile"}));
}

TEST(Physics, AFastThinMoverNeverTunnelsThroughAThinWall) {
  // 7 units/s is 0.14 a step; a 0.04-wide mover and a 0.05-thick wall overlap over 0.09
  // of its path, so most start points would skip the wall without a sweep.
  for (float start : {-3.0f, -3.03f, -3.06f, -3.09f, -3.12f}) {
    SCOPED_TRACE(start);
    World w;
    Journal log;
    wall(w, "wall", {0, 0, 0}, {0.025f, 2, 2});
    GameObject& dart = ball(w, "dart", {start, 0, 0}, 0.02f, BodyKind::Kinematic, &log);
    w.tweens().move(dart.transform(), {start + 7.0f, 0, 0}, 1.0f).setEase(Ease::Linear);
    HeadlessRunner(w, 50).runSeconds(1.2);
    ASSERT_EQ(log.size(), 2u);
    // It crosses x = 0 between steps n - 1 and n with start + 0.14 (n - 1) >= -0.045.
    const int crossing = static_cast<int>(std::ceil((-0.045f - start) / 0.14f)) + 1;
    EXPECT_EQ(log[0], std::to_string(crossing) + " dart enter wall");
    EXPECT_EQ(log[1], std::to_string(crossing + 1) + " dart exit wall");
  }
}

// Put back at its start while another is put back at its own (the flights frozen at a touch):
// a mover said to be teleported meets nothing on the way, only where it now is. Moved the same
// way as a fast mover, the sweep would report a meeting that never happened.
TEST(Physics, ATeleportedMoverMeetsNothingOnTheWay) {
  for (const bool said : {false, true}) {
    SCOPED_TRACE(said ? "said to be teleported" : "moved");
    World w;
    Journal log;
    GameObject& a = ball(w, "a", {0, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
    GameObject& b = ball(w, "b", {10, 0, 0}, 0.5f, BodyKind::Kinematic, &log);
    HeadlessRunner run(w, 50);
    run.runFrames(2);
    a.transform().setPosition({3, 0, 0});    // across where b now goes
    b.transform().setPosition({1.5f, 0, 0});  // 1.5 from a's new place: apart
    if (said) {
      w.physics().teleported(a);
      w.physics().teleported(b);
    }
    run.runFrames(2);
    if (said)
      EXPECT_TRUE(log.empty());
    else
      EXPECT_FALSE(log.empty()) << "the fast mover's sweep no longer sees what it crossed";
  }
}

// Far more touching pairs than Bullet's pools are made to hold: each still begins, and each ends.
TEST(Physics, PairsBeyondBulletsPoolsStillBeginAndEnd) {
  World w;
  Journal log;
  constexpr int kBalls = 30;  // 435 pairs, all touching
  std::vector<GameObject*> balls;
  for (int i = 0; i < kBalls; ++i)
    balls.push_back(&ball(w, "b" + std::to_string(i), {0.01f * static_cast<float>(i), 0, 0}, 1.0f,
                          BodyKind::Kinematic, &log));
  HeadlessRunner(w, 50).runFrames(3);
  EXPECT_EQ(w.physics().touchingPairCount(), static_cast<std::size_t>(kBalls * (kBalls - 1) / 2));
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find(" enter ") != std::string::npos; }),
            kBalls * (kBalls - 1));
  // Spread out, a metre apart each way: every pair parts.
  for (int i = 0; i < kBalls; ++i)
    balls[static_cast<std::size_t>(i)]->transform().setPosition({3.0f * static_cast<float>(i), 0, 0});
  log.clear();
  HeadlessRunner(w, 50).runFrames(2);
  EXPECT_EQ(w.physics().touchingPairCount(), 0u);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find(" exit ") != std::string::npos; }),
            kBalls * (kBalls - 1));
}

TEST(Physics, InactiveObjectsAreNotInTheBulletWorld) {
  World w;
  wall(w, "floor", {0, -0.5f, 0}, {10, 0.5f, 10});
  // One plane slot holding 18 skins, of which one shows.
  GameObject& slot = w.createObject("slot");
  std::vector<GameObject*> skins;
  for (int i = 0; i < 18; ++i) {
    GameObject& skin = w.createObject("skin_" + std::to_string(i), &slot);
    skin.setActive(i == 0);
    skin.addComponent<Rigidbody>(RigidbodyDef{.kind = BodyKind::Kinematic});
    skin.addComponent<SphereCollider>();
    skin.addComponent<BoxCollider>();
    skins.push_back(&skin);
  }
  EXPECT_EQ(w.physics().collisionObjectCount(), 1 + 2);
  skins[0]->setActive(false);
  skins[5]->setActive(true);
  EXPECT_EQ(w.physics().collisionObjectCount(), 1 + 2);
  slot.setActive(false);
  EXPECT_EQ(w.physics().collisionObjectCount(), 1);
  slot.setActive(true);
  w.destroy(*skins[5]);
  EXPECT_EQ(w.physics().collisionObjectCount(), 1);
}

}  // namespace
}  // namespace sky
