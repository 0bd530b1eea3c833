// Pillars, the missile, UFOs, coins, keys and the turning decoration, each on a
// small fixture of its own.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/play/AdControl.h"
#include "game/play/CoinCollect.h"
#include "game/play/Key.h"
#include "game/play/Line.h"
#include "game/play/MissileTrigger.h"
#include "game/play/PlaneTrigger.h"
#include "game/play/UFOControl.h"
#include "game/play/pillar.h"

namespace sky {
namespace {

// Drives single field objects by calling their collision and trigger handlers directly, so nothing
// has to fly into them. The tag of the object passed in decides how a handler reacts, and the
// runner then steps the world wherever an effect needs time to show. Results are read from public
// fields, transforms, particle effects and the world's log. The pillar, missile and UFO tests run
// one frame after the components are added and before the first contact.
struct Fixture : ::testing::Test {
  World world;
  // Declared after world, because members are built in order and destroyed in reverse: the world
  // the runner refers to outlives it.
  HeadlessRunner run{world, 60};
  GameObject& tagged(const std::string& name, const std::string& tag) {
    GameObject& o = world.createObject(name);
    o.setTag(tag);
    return o;
  }
  int linesEqual(const std::string& text) {
    int n = 0;
    // Whole lines are compared, so a longer line that merely contains the text does not count.
    for (const auto& l : world.log().lines()) n += l == text ? 1 : 0;
    return n;
  }
};

struct Pillar : Fixture {
  Pillar() {
    GameObject& o = tagged("Pillar", "pillar");
    o.transform().setPosition({2, 0, 3});
    // Three slots are needed because the arming test reads material(2), which starts as "safe" and
    // has to become "danger".
    o.addComponent<MeshRenderer>().setMaterials({Material{}, Material{}, Material::lit("safe", Vec4(0, 1, 0, 1))});
    p = &o.addComponent<pillar>();
    p->safeColor = Material::lit("safe", Vec4(0, 1, 0, 1));
    p->dangerousColor = Material::lit("danger", Vec4(1, 0, 0, 1));
    line = &world.createObject("Line").addComponent<Line>();
    run.runFrames(1);
  }
  pillar* p = nullptr;
  // Its isCanUp gates the arming: while it is true, a plane leaving the pillar changes nothing.
  Line* line = nullptr;
};

TEST_F(Pillar, APassingPlaneArmsItOnlyOnceFlightsAreUnderWay) {
  GameObject& plane = tagged("Red plane", "Red");
  line->isCanUp = true;  // the first step of a flight: not yet
  p->onCollisionExit(plane);
  EXPECT_FALSE(p->isUp);
  line->isCanUp = false;
  p->onCollisionExit(tagged("missile", "Missile"));  // missiles never arm it
  EXPECT_FALSE(p->isUp);
  p->onCollisionExit(plane);
  EXPECT_TRUE(p->isUp);
  // A count of exactly one also shows that the two refused exits above wrote nothing.
  EXPECT_EQ(linesEqual("上升"), 1);
  EXPECT_EQ(p->gameObject().getComponent<MeshRenderer>()->material(2).name, "danger");
  run.runSeconds(1.0);
  EXPECT_NEAR(p->transform().position().y, 1.9f, 1e-3f);
  // Six frames at 350 degrees a second give 350 * 0.1 = 35 degrees. Comparing two rotations avoids
  // the jump an Euler angle makes at 360.
  const Quat before = p->transform().rotation();
  run.runSeconds(0.1);
  EXPECT_NEAR(angleBetween(before, p->transform().rotation()), 35.0f, 1.0f);  // 350 degrees a second
}

TEST_F(Pillar, ARisenPillarBreaksThePlaneThatTouchesIt) {
  GameObject& plane = tagged("Red plane", "Red");
  world.createObject("Broke", &plane);
  world.createObject("Body", &plane);
  auto& trigger = plane.addComponent<PlaneTrigger>();
  p->onCollisionEnter(plane);  // at rest: harmless
  EXPECT_FALSE(trigger.isDead);
  // No frame runs between this exit and the next contact, so the pillar is fatal from the moment
  // it is armed, before it has had time to rise.
  p->onCollisionExit(plane);
  p->onCollisionEnter(plane);  // the same plane, now fatal
  EXPECT_TRUE(trigger.isDead);
  EXPECT_EQ(linesEqual("碰到乌云或其他"), 0);  // Boom writes no line
}

struct Missile : Fixture {
  Missile() {
    GameObject& o = tagged("Missile(Clone)", "Missile");
    for (const char* name : {"Broke", "Boom"}) world.createObject(name, &o).addComponent<ParticleEffect>();
    m = &o.addComponent<MissileTrigger>();
    run.runFrames(1);
  }
  MissileTrigger* m = nullptr;
};

TEST_F(Missile, LogsEveryContactAndExplodesOnTargetsOnly) {
  m->onCollisionEnter(tagged("cannon", "Cannon"));
  // The object is named "cannon" and tagged "Cannon", so this line shows that the tag is what gets
  // logged.
  EXPECT_EQ(linesEqual("大炮碰到了Cannon"), 1);
  EXPECT_FALSE(m->isBoom);
  m->onCollisionEnter(tagged("ufo", "UFO"));
  EXPECT_EQ(linesEqual("大炮碰到了UFO"), 1);
  EXPECT_EQ(linesEqual("trigger"), 1);
  EXPECT_TRUE(m->isBoom);
  EXPECT_TRUE(m->gameObject().findChild("Boom")->getComponent<ParticleEffect>()->isPlaying());
}

TEST_F(Missile, ExplodesAgainWithinItsLastTenthsThenHidesAndClearsTheFlag) {
  m->onCollisionEnter(tagged("cloud", "DarkCloud"));
  run.runSeconds(0.2);
  m->onCollisionEnter(tagged("plane", "Blue"));  // still active: a second explosion
  EXPECT_EQ(linesEqual("trigger"), 2);
  EXPECT_EQ(world.device().vibrationCount(), 2);
  // Now 0.35 s after the first hit but only 0.15 s after the second, and the missile is already
  // hidden: the second explosion does not restart the wait.
  run.runSeconds(0.15);
  EXPECT_FALSE(m->gameObject().activeSelf());
  EXPECT_TRUE(m->isBoom);
  // The flag outlasts the hiding, so isBoom still being true does not mean that the missile is
  // visible.
  run.runSeconds(1.0);
  EXPECT_FALSE(m->isBoom);
}

TEST_F(Fixture, AUfoHitByTheMissileHidesAfterHalfASecondAndComesBack) {
  GameObject& o = tagged("UFO", "UFO");
  world.createObject("Explosion", &o).addComponent<ParticleEffect>();
  auto& ufo = o.addComponent<UFOControl>();
  run.runFrames(1);
  ufo.onCollisionEnter(tagged("plane", "Red"));
  // Longer than the half second a missile hit takes to hide the UFO, so a hiding wrongly started
  // by the plane would show here.
  run.runSeconds(0.6);
  EXPECT_TRUE(o.activeSelf());  // planes break on it; it stays
  ufo.onCollisionEnter(tagged("missile", "Missile"));
  EXPECT_TRUE(o.child(0)->getComponent<ParticleEffect>()->isPlaying());
  // The checks at 0.45 s and 0.55 s bracket the half second, leaving about three frames of slack
  // on either side.
  run.runSeconds(0.45);
  EXPECT_TRUE(o.activeSelf());
  run.runSeconds(0.1);
  EXPECT_FALSE(o.activeSelf());
  ufo.ReturnUfo();
  EXPECT_TRUE(o.activeSelf());
}

TEST_F(Fixture, CoinsAndKeysAreCollectedByEveryFlyingObjectOnly) {
  const struct {
    const char* tag;
    bool collects;
  } who[] = {{"Red", true}, {"Blue", true}, {"Green", true}, {"Yellow", true}, {"UAV", true},
             {"Missile", true}, {"Cannon", false}, {"UFO", false}, {"DarkCloud", false}};
  for (const auto& w : who) {
    // Each tag gets a world of its own, since a collected key is destroyed and a coin's isEat
    // stays set. No frame is run here, so everything checked happens inside the handlers.
    World world2;
    GameObject& coinObject = world2.createObject("Coin");
    auto& coin = coinObject.addComponent<CoinCollect>();
    GameObject& keyObject = world2.createObject("Key");
    auto& key = keyObject.addComponent<Key>();
    GameObject& flyer = world2.createObject("flyer");
    flyer.setTag(w.tag);
    // The handle turns false once the key object is destroyed, whereas the references to it would
    // dangle and must not be used after the trigger.
    Handle<GameObject> keyAlive(&keyObject);
    coin.onTriggerEnter(flyer);
    key.onTriggerEnter(flyer);
    EXPECT_EQ(coin.isEat, w.collects) << w.tag;
    EXPECT_EQ(coinObject.activeSelf(), !w.collects) << w.tag;
    EXPECT_EQ(!keyAlive, w.collects) << w.tag;
    coin.ReturnCoins();
    EXPECT_TRUE(coinObject.activeSelf());
    EXPECT_EQ(coin.isEat, w.collects);  // never cleared
  }
}

TEST_F(Fixture, CoinsAndKeysTurnOppositeWaysAndTheDecorationByFrames) {
  GameObject& c = world.createObject("Coin");
  c.addComponent<CoinCollect>();
  GameObject& k = world.createObject("Key");
  k.addComponent<Key>();
  GameObject& d = world.createObject("Sign");
  d.addComponent<AdControl>();
  run.runFrames(1);  // the first frame turns them once: 1/60 s and 2 degrees
  run.runSeconds(0.25);  // 15 frames more
  EXPECT_NEAR(c.transform().localEulerAngles().z, 16 * 200.0f / 60, 0.5f);          // +200 degrees a second
  // The key has turned back by 16 * 350 / 60 = 93.3 degrees, which reads as 266.7 because the
  // angle is reported between 0 and 360.
  EXPECT_NEAR(k.transform().localEulerAngles().z, 360.0f - 16 * 350.0f / 60, 0.5f);  // -350 degrees a second
  EXPECT_NEAR(d.transform().localEulerAngles().z, 32.0f, 0.01f);                    // 2 degrees a frame
  // This second runner carries on with the same world, so the sign continues from 32 degrees: 15
  // frames of 2 degrees make 62. A turn by elapsed time would have added 60 degrees in this half
  // second, not 30.
  HeadlessRunner slow(world, 30);
  slow.runFrames(15);  // half a second at 30 frames: 30 degrees more, whatever the frame time
  EXPECT_NEAR(d.transform().localEulerAngles().z, 62.0f, 0.01f);
}

}  // namespace
}  // namespace sky
