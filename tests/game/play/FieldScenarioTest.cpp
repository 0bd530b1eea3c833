// The rest of the field played with a scripted finger: the cannon and its
// missile, UFOs, pillars, dark clouds, coins and keys.
#include "game/support/GameFixture.h"

#include "engine/device/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/play/AllPlanes.h"
#include "game/play/Cannon.h"
#include "game/play/Canvas.h"
#include "game/play/Line.h"
#include "game/play/PlaneMove.h"
#include "game/play/PlaneTrigger.h"
#include "game/play/UAVTrigger.h"
#include "game/play/pillar.h"

namespace sky {
namespace {

using testing::GameFixture;
using testing::LevelFolder;

// Plays field scenes mostly through touch: a test loads a level, draws a path from an object
// through ground points, and runs the world to the moment it wants to check. The value returned by
// draw is the time the finger lifts, and later checks are timed from it. playLevel has to come
// first, because the tags, the turret and statics such as Canvas::canvasInhere are read from the
// loaded level. Outcomes are taken from components, the canvas flags and the stored settings.
constexpr float kMissileHeight = Line::kFloorHeight + Line::kMissileRaise;  // the missile's path is drawn this high

struct FieldPlay : GameFixture {
  // The game's own levels are the default; Cloudy passes a folder holding a level written for its
  // test.
  explicit FieldPlay(const std::filesystem::path& levels = Game::assetsDir() / "levels") : GameFixture(levels) {}
  // The level must hold an object with this tag, since the lookup is dereferenced directly.
  Vec3 at(const char* tag) { return world.findWithTag(tag)->transform().position(); }
  // Gives null before the first shot or in a level with no turret. A missile hidden after its
  // explosion is still found, which the UFO test relies on.
  GameObject* missile() {
    GameObject* turret = world.find("Turret");
    return turret ? turret->findChild("Missile(Clone)") : nullptr;
  }
  // Tells a reused missile from a second one, which missile() cannot do. The level must have a
  // turret.
  int missiles() {
    GameObject* turret = world.find("Turret");
    int n = 0;
    for (GameObject* c : turret->children()) n += c->name() == "Missile(Clone)" ? 1 : 0;
    return n;
  }
};

TEST_F(FieldPlay, TheFirstTouchOnTheCannonFiresAndTheNextFrameStartsTheMissilesPath) {
  playLevel(14);
  finger.down(now() + 0.02, screenOf(at("Cannon")));
  // Two frames are just enough to take in a touch 0.02 s ahead, so the checks below see the firing
  // frame itself.
  run.runFrames(2);
  ASSERT_NE(missile(), nullptr);
  PlaneMove* path = missile()->getComponent<PlaneMove>();
  EXPECT_TRUE(path->paintPos.empty());  // nothing drawn in the firing frame
  EXPECT_EQ(AllPlanes::PlaneInhereNow->allMove.back(), missile());
  finger.glideTo(now() + 0.3, screenOf({0, 0, -4}));
  run.runSeconds(0.3);
  EXPECT_FALSE(path->paintPos.empty());
  EXPECT_FLOAT_EQ(path->paintPos.front().y, 1.7f);  // the missile's height
}

TEST_F(FieldPlay, AMissileSteeredIntoAUfoShootsItDownAndTheLevelGoesOn) {
  playLevel(14);
  GameObject* ufo = world.findWithTag("UFO");
  ASSERT_NE(ufo, nullptr);
  // The path height is passed because a screen point meets a raised plane at a different spot than
  // the ground; aiming at ground level would shift the drawn path.
  const double lift =
      draw({at("Cannon"), {3, 0, -5}, {1, 0, -2}, {-1, 0, 0}, {-2, 0, 1}, {-3, 0, 2}}, now() + 0.1, 12.0, kMissileHeight);
  runUntil(lift + 3.0);
  EXPECT_FALSE(ufo->activeSelf());
  EXPECT_FALSE(Canvas::canvasInhere->isFailed);
  EXPECT_FALSE(missile()->activeSelf());  // hidden after its explosion
}

TEST_F(FieldPlay, UndoingTheMissilesPathMakesTheCannonReuseIt) {
  playLevel(14);
  runUntil(draw({at("Cannon"), {4, 0, -5}, {4, 0, -3}, {4, 0, -1}}, now() + 0.1, 12.0, kMissileHeight));
  run.runSeconds(1.5);
  ASSERT_EQ(missiles(), 1);
  // Redo takes the path back but keeps the missile, and records that in both the stored setting
  // and the Line's own field.
  Line::LineInhere->Redo();
  EXPECT_EQ(world.settings().getInt("redoMissile"), 1);
  EXPECT_EQ(Line::LineInhere->isRedoMissile, 1);
  EXPECT_TRUE(missile()->getComponent<PlaneMove>()->paintPos.empty());
  finger.tap(now() + 0.1, screenOf(at("Cannon")));
  run.runSeconds(0.3);
  // Had the tap fired as usual, the turret would now hold two missiles.
  EXPECT_EQ(missiles(), 1);  // reused, not fired anew
  EXPECT_EQ(Line::LineInhere->planeRightnow, missile());
}

TEST_F(FieldPlay, TheCannonTurnsItsBarrelLevelTowardsTheMissilesPath) {
  playLevel(14);
  runUntil(draw({at("Cannon"), {3, 0, -6}, {1, 0, -3}, {-1, 0, 0}}, now() + 0.1, 12.0, kMissileHeight) + 0.05);
  Cannon& cannon = *Cannon::CannonInhere;
  // The barrel aims at the path's second point, so at least two points must have been drawn; at()
  // throws if there are fewer.
  const Vec3 second = missile()->getComponent<PlaneMove>()->paintPos.at(1);
  EXPECT_EQ(cannon.worldPos, Vec3(second.x, 0.2f, second.z));  // the point it aims at
  const Transform& barrel = cannon.gameObject().child(0)->transform();
  const Vec3 towards = cannon.worldPos - barrel.position();
  EXPECT_NEAR(barrel.forward().y, 0.0f, 1e-4f);  // level, not dipping
  // The target's height is dropped because the barrel stays level. A dot product of unit vectors
  // above 0.9999 allows an error of about 0.8 degrees.
  EXPECT_GT(glm::dot(barrel.forward(), glm::normalize(Vec3(towards.x, 0.0f, towards.z))), 0.9999f);
  // Both ends of the tube are above the top of the base.
  const MeshRenderer& base = *cannon.gameObject().getComponent<MeshRenderer>();
  // Adds the mesh centre and half its height to the object's position, which holds as long as the
  // base is neither scaled nor tilted.
  const float baseTop = cannon.transform().position().y + base.centre().y + base.size().y * 0.5f;
  const GameObject& tube = *cannon.gameObject().child(0)->findChild("Tube");
  const MeshRenderer& tubeMesh = *tube.getComponent<MeshRenderer>();
  for (float end : {-0.5f, 0.5f}) {
    // The tube's length runs along its local y axis, so its ends lie half a size either side of
    // the mesh centre; transformPoint then applies the barrel's current turn.
    const Vec3 p = tube.transform().transformPoint(tubeMesh.centre() + Vec3(0.0f, end * tubeMesh.size().y, 0.0f));
    EXPECT_GT(p.y, baseTop) << "tube end " << end;
  }
}

TEST_F(FieldPlay, APlanePassingAPillarArmsItAndTheNextPlaneToTouchItBreaks) {
  playLevel(15);
  pillar* trap = world.findWithTag("pillar")->getComponent<pillar>();
  // Red crosses the pillar on its way home; blue then flies into the risen pillar.
  double t = draw({at("Red"), {-3, 0, -4}, {-1, 0, -2}, {0, 0, 0}, {-1, 0, 3}, {-3, 0, 7}}, now() + 0.1);
  runUntil(t + 2.5);
  EXPECT_TRUE(trap->isUp);
  t = draw({at("Blue"), {3, 0, -4}, {1, 0, -2}, {0, 0, 0}, {1, 0, 3}, {3, 0, 7}}, now() + 0.1);
  // The new launch put the pillar back at rest; red arms it again as it passes.
  runUntil(t + 0.1);
  EXPECT_FALSE(trap->isUp);
  run.runSeconds(3.0);
  // Both planes are in flight by now and either may meet the risen pillar, so the test accepts
  // whichever one breaks.
  EXPECT_TRUE(world.findWithTag("Blue")->getComponent<PlaneTrigger>()->isDead ||
              world.findWithTag("Red")->getComponent<PlaneTrigger>()->isDead);
  EXPECT_TRUE(Canvas::canvasInhere->isFailed);
}

TEST_F(FieldPlay, TheDroneLoopingBackThroughThePillarItArmedBreaks) {
  playLevel(25);
  pillar* trap = world.findWithTag("pillar")->getComponent<pillar>();
  UAVTrigger* drone = world.findWithTag("UAV")->getComponent<UAVTrigger>();
  // Up through the pillar, round to its right, and back across it westwards once it has risen.
  const double t = draw({at("UAV"), {0, 0, -1}, {0, 0, 2}, {0, 0, 4}, {4, 0, 4}, {4, 0, 2}, {-4, 0, 2}}, now() + 0.1);
  runUntil(t + 2.5);  // round the loop, short of the pillar again
  EXPECT_TRUE(trap->isUp);
  // One line means that the pillar was armed once on the way up.
  EXPECT_EQ(std::count(world.log().lines().begin(), world.log().lines().end(), "上升"), 1);
  EXPECT_NEAR(trap->transform().position().y, 1.9f, 1e-3f);
  EXPECT_FALSE(drone->isDead);
  run.runSeconds(1.0);
  EXPECT_TRUE(drone->isDead);
  EXPECT_TRUE(Canvas::canvasInhere->isFailed);
}

// Static, so the folder is written once and outlives every fixture that borrows its path.
// Positions are x and z pairs: the cloud sits at the origin, which both drawn paths cross.
const LevelFolder& cloudLevel() {
  static const LevelFolder folder({{1, R"({
    "planes": [{"colour": "Red", "position": [-3, -7]}],
    "tarmacs": [{"colour": "Red", "position": [-3, 8]}],
    "drones": [{"position": [3, -7]}],
    "clouds": [{"position": [0, 0], "radius": 1.5}]
  })"}});
  return folder;
}

struct Cloudy : FieldPlay {
  Cloudy() : FieldPlay(cloudLevel().dir()) {}
};

TEST_F(Cloudy, ADroneFliesThroughADarkCloudThatDestroysAPlane) {
  playLevel(1);
  // The drone goes first because the plane's crash sets isFailed, which must still be false after
  // the drone's flight.
  double t = draw({at("UAV"), {2, 0, -4}, {1, 0, -1}, {0, 0, 0}, {-1, 0, 1}, {-2, 0, 3}}, now() + 0.1);
  runUntil(t + 2.5);
  EXPECT_FALSE(world.findWithTag("UAV")->getComponent<UAVTrigger>()->isDead);
  EXPECT_FALSE(Canvas::canvasInhere->isFailed);
  t = draw({at("Red"), {-2, 0, -4}, {-1, 0, -1}, {0, 0, 0}, {1, 0, 1}}, now() + 0.1);
  runUntil(t + 2.5);
  EXPECT_TRUE(world.findWithTag("Red")->getComponent<PlaneTrigger>()->isDead);
  EXPECT_TRUE(Canvas::canvasInhere->isFailed);
}

TEST_F(FieldPlay, CoinsPickedUpAndThenAResetGiveTheBalanceBack) {
  // A balance other than zero shows that the reset takes back just this flight's coins rather than
  // clearing the total.
  world.settings().setInt("AllCoin", 100);
  playLevel(17);
  const double t = draw({at("Red"), {-2, 0, -5}, {-1.5, 0, -3}, {-0.5, 0, -1}, {0.5, 0, 1}, {1.5, 0, 3}, {2, 0, 5}},
                        now() + 0.1);
  runUntil(t + 1.4);  // past three coins, before the strip
  // A win pays coins of its own, which would spoil the difference taken below.
  ASSERT_FALSE(Canvas::canvasInhere->isVic);
  const int picked = world.settings().getInt("AllCoin") - 100;
  EXPECT_GE(picked, 3);
  // Each pickup goes into the stored balance at once, and levelCoins remembers how much to take
  // back: with 3 picked up, 103 returns to 100.
  EXPECT_EQ(Canvas::canvasInhere->levelCoins, picked);
  finger.tap(now() + 0.1, screenOf(at("Red")));  // a new launch resets the field
  run.runSeconds(0.3);
  EXPECT_EQ(world.settings().getInt("AllCoin") - 100, 0);
  for (const auto& coin : AllPlanes::PlaneInhereNow->allCoins) EXPECT_TRUE(coin->activeSelf());
}

TEST_F(FieldPlay, AKeyCountsOnlyWhenTheLevelIsWon) {
  playLevel(18);
  GameObject* key = world.findWithTag("Key");
  ASSERT_NE(key, nullptr);
  // Taken while the key still exists; after the pickup the raw pointer is no longer valid, but the
  // handle can still be asked.
  Handle<GameObject> keyAlive(key);
  const double t = draw({at("Red"), {1, 0, -4}, {3, 0, -1}, {3, 0, 1}, {1, 0, 4}, {0, 0, 7}}, now() + 0.1);
  runUntil(t + 1.5);
  EXPECT_FALSE(keyAlive);
  EXPECT_EQ(Canvas::canvasInhere->keyCount, 1);
  EXPECT_EQ(world.settings().getInt("AllKey"), 0);  // not before the win
  run.runSeconds(3.0);
  // Stops the test here if the plane has not landed, since the stored count means nothing without
  // a win.
  ASSERT_TRUE(Canvas::canvasInhere->isVic);
  EXPECT_EQ(world.settings().getInt("AllKey"), 1);
}

}  // namespace
}  // namespace sky
