// Who is hurt by what: every flying object's handler against every tag it can touch.
#include <gtest/gtest.h>

#include <string>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "game/play/MissileTrigger.h"
#include "game/play/PlaneMove.h"
#include "game/play/PlaneTrigger.h"
#include "game/play/UAVTrigger.h"
#include "game/play/UFOControl.h"

namespace sky {
namespace {

// Picks which handler hurt() tests. For each pair of reporter and tag, hurt() builds the reporter
// and a tagged object, calls the reporter's onCollisionEnter directly, with no physics contact,
// and returns the harm done to the reporter alone. The table then checks 13 tags against four
// reporters, 52 pairs in all.
enum class Reporter { Plane, Drone, Missile, Ufo };

// What happened to the reporter after touching `tag`.
bool hurt(Reporter who, const std::string& tag) {
  // A new world for each call, so no object hurt in one pair is still there for the next.
  World w;
  GameObject& self = w.createObject("self");
  w.createObject("Broke", &self);
  w.createObject("Boom", &self);
  w.createObject("Body", &self);
  GameObject& other = w.createObject("other");
  other.setTag(tag);
  switch (who) {
    case Reporter::Plane: {
      self.setTag("Red");
      self.addComponent<PlaneMove>();
      auto& t = self.addComponent<PlaneTrigger>();
      t.onCollisionEnter(other);
      return t.isDead;
    }
    case Reporter::Drone: {
      self.setTag("UAV");
      self.addComponent<PlaneMove>();
      auto& t = self.addComponent<UAVTrigger>();
      t.onCollisionEnter(other);
      return t.isDead;
    }
    case Reporter::Missile: {
      self.setTag("Missile");
      auto& t = self.addComponent<MissileTrigger>();
      t.onCollisionEnter(other);
      return t.isBoom;
    }
    case Reporter::Ufo: {
      self.setTag("UFO");
      auto& t = self.addComponent<UFOControl>();
      t.onCollisionEnter(other);
      // The UFO's hit is read from its active state, not from a flag, so the world first runs 0.6
      // seconds, 36 frames at 60 a second. The other three are read straight after the call.
      HeadlessRunner(w, 60).runSeconds(0.6);
      return !self.activeSelf();  // shot down
    }
  }
  return false;
}

TEST(WhoIsHurtByWhat, EveryHandlerAgainstEveryTag) {
  // A row is the tag touched, a column the reporter. DarkCloud, for instance, hurts the plane and
  // the missile but not the drone or the UFO. The lowercase "red" row hurts nobody, which shows
  // that tags match by exact case.
  const struct {
    const char* tag;
    bool plane, drone, missile, ufo;
  } table[] = {
      {"Red", true, true, true, false},        {"Blue", true, true, true, false},
      {"Green", true, true, true, false},      {"Yellow", true, true, true, false},
      {"UAV", true, true, true, false},        {"Missile", true, true, false, true},
      {"Cannon", true, true, false, false},    {"UFO", true, true, true, false},
      {"DarkCloud", true, false, true, false}, {"pillar", false, false, false, false},
      {"Coin", false, false, false, false},    {"Untagged", false, false, false, false},
      {"red", false, false, false, false},
  };
  for (const auto& row : table) {
    EXPECT_EQ(hurt(Reporter::Plane, row.tag), row.plane) << "plane touching " << row.tag;
    EXPECT_EQ(hurt(Reporter::Drone, row.tag), row.drone) << "drone touching " << row.tag;
    EXPECT_EQ(hurt(Reporter::Missile, row.tag), row.missile) << "missile touching " << row.tag;
    EXPECT_EQ(hurt(Reporter::Ufo, row.tag), row.ufo) << "UFO touching " << row.tag;
  }
}

}  // namespace
}  // namespace sky
