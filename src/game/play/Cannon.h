// The cannon: a selectable object that fires the missile the player steers,
// and turns its barrel towards the missile's path.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "engine/core/Template.h"

namespace sky {

class Cannon : public Behaviour {
 public:
  static Published<Cannon> CannonInhere;
  static constexpr float kAimHeight = 0.2f;  // the height of the point the barrel turns to

  const Template* missile = nullptr;   // the missile template (set with the level)
  Handle<GameObject> missileParent;    // the object named "Turret"
  Vec3 worldPos{0.0f};                 // the point the barrel was last turned to

  // A copy of the missile at the cannon, below the turret, named "Missile(Clone)".
  void ShootMissile();
  // Turns the barrel (the first child) to the second point of the missile's path.
  void LookAt();

 protected:
  void awake() override;
};

}  // namespace sky
