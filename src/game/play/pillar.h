// A trap: the first plane or drone to pass it while flights are under way
// arms it; it rises, turns to its danger colour and spins, and breaks whatever
// plane or drone touches it next.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Tween.h"
#include "engine/render/Material.h"

namespace sky {

class pillar : public Behaviour {
 public:
  bool isUp = false;            // risen and dangerous
  int pillarSpeed = 350;        // spin while risen, degrees a second
  Vec3 initialPillar{0.0f};     // where it stood when it woke
  Material dangerousColor;      // the look of a risen pillar (set with the level)
  Material safeColor;           // the look at rest (set with the level)
  Tween riseTween;              // the running rise, stopped when the field is reset

  void ReturnSafeColor();

  void onCollisionEnter(GameObject& other) override;
  void onCollisionExit(GameObject& other) override;

 protected:
  void awake() override;
  void update() override;
};

}  // namespace sky
