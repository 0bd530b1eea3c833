/*
 * Breaks the drone apart once, on touching a listed tag or when Boom is called; both set isDead
 * first, so later hits do nothing. The shared crash path then reports the cause to the Canvas and
 * fails the level.
 */
#include "game/play/UAVTrigger.h"

#include <array>
#include <string_view>

#include "engine/core/World.h"
#include "engine/time/FrameClock.h"
#include "game/play/Canvas.h"
#include "game/play/CrashSequence.h"

namespace sky {

void UAVTrigger::onCollisionEnter(GameObject& other) {
  static constexpr std::array<std::string_view, 8> kHurts{"Missile", "Cannon", "UFO", "Red",
                                                          "Green",   "UAV",    "Yellow", "Blue"};
  if (isDead) return;
  for (std::string_view tag : kHurts) {
    if (other.tag() != tag) continue;
    isDead = true;
    const CrashCause cause = crashCauseOf(other.tag());
    crash(cause == CrashCause::Planes ? CrashCause::Drone : cause);  // a plane met the drone
    return;
  }
}

void UAVTrigger::Boom() {
  if (isDead) return;
  isDead = true;
  crash(CrashCause::Pillar);
}

void UAVTrigger::crash(CrashCause cause) {
  breakApart(gameObject(), planeList);
  invoke(&UAVTrigger::InvokeTime, 2.0f, "InvokeTime");
  crashFeedback(gameObject());
  if (Canvas::canvasInhere) {
    // The cause is noted before Failed because the failure text is set as the panel opens.
    Canvas::canvasInhere->NoteCrash(cause);
    Canvas::canvasInhere->Failed();
  }
}

void UAVTrigger::InvokeTime() { world().time().setTimeScale(1.0f); }

}  // namespace sky
