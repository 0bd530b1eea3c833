// The level's win judge: shows the chosen skin in every plane slot and
// answers whether every plane has landed.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class PlaneTrigger;

class AllPlaneWin : public Behaviour {
 public:
  static Published<AllPlaneWin> JudgeInHere;

  std::vector<Handle<PlaneTrigger>> PlaneAllWin;  // triggers of the planes shown

  // In every slot, hides the shown skins and shows skin `planeInt`.
  void ChangePlane(int planeInt);
  // Collects the triggers of the skins now shown.
  void RePlaneWin();
  // True when every collected plane has landed (and for none).
  bool JudgeWin() const;
  // Clears every landing, before a new set of flights.
  void JudgeFalse();

 protected:
  void awake() override;
  void start() override;
};

}  // namespace sky
