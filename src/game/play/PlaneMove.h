// Flies a plane, the drone or the missile along its drawn path, one straight
// segment at a time at 7 units a second; an idle plane bobs in place.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "engine/core/Tween.h"

namespace sky {

class PlaneMove : public Behaviour {
 public:
  static Published<PlaneMove> PlaneMoveInhere;
  static constexpr float kSpeed = 7.0f;  // world units per second
  static constexpr std::size_t kPointsToFly = 4;  // shorter paths never leave the ground

  std::vector<Vec3> paintPos;     // the path, world points
  int presentPointNum = 0;        // the point flown to or just reached; 0 when not in flight
  bool isPlaneDone = false;       // not in flight
  bool isDone = false;            // the path has reached the tarmac of its colour
  bool isLastPoint = false;       // the last Move found the object at its path's end
  Vec3 initialPosition{0.0f};     // where it is put back before every launch
  Quat initialRotation{1, 0, 0, 0};  // the heading it started with, taken again when put back
  Tween tweener;                  // the current flight step
  float distance = 0.0f;          // length of the current step

  // Starts the idle bob of a plane that has not flown yet.
  void planeFly();
  // One flight step; each step's completion runs the next.
  void Move();
  // The sphere collider off and back on (off during flight).
  void AllColliderRemove();
  void AllColliderReback();
  // Hides the missile after its flight (a delayed call).
  void HideMissile();

 protected:
  void awake() override;
  void start() override;
};

}  // namespace sky
