// Every kind of flier against a pillar, on one small field: a plane, the drone and the
// missile each fly one straight path across the pillar, at rest and risen.
#include "game/support/GameFixture.h"

#include "engine/device/Log.h"
#include "game/play/Canvas.h"
#include "game/play/PlaneTrigger.h"
#include "game/play/UAVTrigger.h"
#include "game/play/pillar.h"

namespace sky {
namespace {

using testing::GameFixture;
using testing::LevelFolder;

// The pillar stands at the origin; each flier's path crosses it and ends clear of everything.
const LevelFolder& pillarField() {
  static const LevelFolder folder({{1, R"({
    "planes": [{"colour": "Red", "position": [0, -7]}],
    "tarmacs": [{"colour": "Red", "position": [-4, 8]}],
    "drones": [{"position": [-4, -6]}],
    "cannon": {"position": [4, -8]},
    "pillars": [{"position": [0, 0]}]
  })"}});
  return folder;
}

struct Flier {
  const char* name;       // for the test's name
  const char* tag;        // what the finger touches first
  Vec3 through[3];        // the rest of the path: before, on and past the pillar
  bool armsAndIsBroken;   // planes and the drone; the missile neither arms nor is hurt
};

void PrintTo(const Flier& f, std::ostream* out) { *out << f.name; }

const Flier kFliers[] = {
    {"Plane", "Red", {{0, 0, -3}, {0, 0, 0}, {0, 0, 5}}, true},
    {"Drone", "UAV", {{-2, 0, -3}, {0, 0, 0}, {2.5f, 0, 3.75f}}, true},
    {"Missile", "Cannon", {{2, 0, -4}, {0, 0, 0}, {-2.5f, 0, 5}}, false},
};

struct PillarFliers : GameFixture, ::testing::WithParamInterface<Flier> {
  PillarFliers() : GameFixture(pillarField().dir()) {}
  pillar& trap() { return *world.findWithTag("pillar")->getComponent<pillar>(); }
  // Broken: a plane or the drone destroyed, the missile exploded on something.
  bool broken() {
    const std::string tag = GetParam().tag;
    if (tag == "Red") return world.findWithTag("Red")->getComponent<PlaneTrigger>()->isDead;
    if (tag == "UAV") return world.findWithTag("UAV")->getComponent<UAVTrigger>()->isDead;
    return linesEqual("trigger") > 0;
  }
  // Draws the flier's path across the pillar and lets it go; returns the lift time.
  double launch() {
    const Flier& f = GetParam();
    const Vec3 start = world.findWithTag(f.tag)->transform().position();
    const float height = Line::kFloorHeight + (std::string(f.tag) == "Cannon" ? Line::kMissileRaise : Line::kRaise);
    return draw({start, f.through[0], f.through[1], f.through[2]}, now() + 0.1, 12.0, height);
  }
  int linesEqual(const std::string& text) {
    int n = 0;
    for (const auto& l : world.log().lines()) n += l == text ? 1 : 0;
    return n;
  }
};

TEST_P(PillarFliers, FlyingThroughARisenPillarBreaksPlanesAndTheDrone) {
  playLevel(1);
  const double lift = launch();
  runUntil(lift + 0.1);
  // Risen as the arming rule leaves it: up at 1.9, dangerous, before the flier gets there.
  pillar& p = trap();
  const Vec3 at = p.transform().position();
  p.transform().setPosition({at.x, 1.9f, at.z});
  p.isUp = true;
  run.runSeconds(2.5);
  EXPECT_EQ(broken(), GetParam().armsAndIsBroken);
  EXPECT_EQ(Canvas::canvasInhere->isFailed, GetParam().armsAndIsBroken);
  if (!GetParam().armsAndIsBroken) {
    EXPECT_EQ(linesEqual("大炮碰到了pillar"), 1);  // the missile did touch it, and flew on
  }
}

TEST_P(PillarFliers, FlyingPastAPillarAtRestArmsItAndLeavesTheFlierWhole) {
  playLevel(1);
  runUntil(launch() + 2.5);
  EXPECT_EQ(trap().isUp, GetParam().armsAndIsBroken);
  EXPECT_EQ(linesEqual("上升"), GetParam().armsAndIsBroken ? 1 : 0);
  EXPECT_FALSE(broken());
  EXPECT_FALSE(Canvas::canvasInhere->isFailed);
  if (!GetParam().armsAndIsBroken) {
    EXPECT_EQ(linesEqual("大炮碰到了pillar"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFlier, PillarFliers, ::testing::ValuesIn(kFliers),
                         [](const ::testing::TestParamInfo<Flier>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sky
