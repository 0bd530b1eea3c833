// The level's registry: every object given a path, in the order of its most
// recent selection, and the pillars, dark clouds, UFOs and coins active at start.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class AllPlanes : public Behaviour {
 public:
  static Published<AllPlanes> PlaneInhereNow;

  std::vector<Handle<GameObject>> allMove;  // planes, drone and missile with a path
  std::vector<Handle<GameObject>> allPillars;
  std::vector<Handle<GameObject>> allCloud;
  std::vector<Handle<GameObject>> allUFO;
  std::vector<Handle<GameObject>> allCoins;

 protected:
  void awake() override;
  void start() override;
};

}  // namespace sky
