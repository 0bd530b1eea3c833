// The drone's collisions: it breaks apart like a plane when it touches another
// aircraft, the missile, the cannon or a UFO, and flies through dark clouds.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/play/CrashCause.h"

namespace sky {

class UAVTrigger : public Behaviour {
 public:
  bool isDead = false;
  std::vector<Handle<GameObject>> planeList;  // the drone's children, collected when it breaks

  void Boom();
  void InvokeTime();

  void onCollisionEnter(GameObject& other) override;

 private:
  void crash(CrashCause cause);
};

}  // namespace sky
