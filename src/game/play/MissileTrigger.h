// The missile's collisions: it explodes on the first aircraft, UFO or dark
// cloud it touches and hides; it never loses the level by itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class MissileTrigger : public Behaviour {
 public:
  static Published<MissileTrigger> missileTriggerInhere;

  bool isDead = false;  // guards the handler; nothing sets it
  bool isBoom = false;  // exploding; cleared 1 s after the missile hides

  void HideItself();
  void BoomVoice();

  void onCollisionEnter(GameObject& other) override;

 protected:
  void awake() override;
};

}  // namespace sky
