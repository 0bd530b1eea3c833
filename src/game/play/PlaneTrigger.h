// Turns a plane's collisions into the two events that decide a level: landing
// on the tarmac of its own colour, and breaking apart when it hits anything hostile.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/play/CrashCause.h"

namespace sky {

class PlaneTrigger : public Behaviour {
 public:
  bool isDead = false;                      // destroyed; set once
  std::vector<Handle<GameObject>> planeList;  // the plane's children, collected when it breaks
  bool isWin = false;                       // landed on its own tarmac in this set of flights

  // Destroys the plane without a test but isDead (the rising pillar's blow).
  void Boom();
  // Pauses the flight (a delayed call, a moment after touching down).
  void InvokeStop();
  // Back to normal speed (a delayed call after the crash's slow motion).
  void InvokeTime();

  // Tags that break a plane: planes of any colour, the drone, missile, cannon, UFOs, dark clouds.
  static bool isCrashTag(std::string_view tag);

  void onCollisionEnter(GameObject& other) override;

 private:
  void crash(CrashCause cause);
  void touchdownPuff();
};

}  // namespace sky
