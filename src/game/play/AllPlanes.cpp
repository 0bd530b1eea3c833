/*
 * Publishes the registry in awake() and fills the four tag lists once in start(), so objects that
 * appear later aren't added to them; allMove is left for other code to fill.
 */
#include "game/play/AllPlanes.h"

#include "engine/core/World.h"

namespace sky {

Published<AllPlanes> AllPlanes::PlaneInhereNow;

namespace {
std::vector<Handle<GameObject>> activeWithTag(World& w, const char* tag) {
  std::vector<Handle<GameObject>> out;
  for (GameObject* o : w.findAllWithTag(tag)) out.emplace_back(o);
  return out;
}
}  // namespace

void AllPlanes::awake() { PlaneInhereNow = this; }

void AllPlanes::start() {
  allPillars = activeWithTag(world(), "pillar");
  allCloud = activeWithTag(world(), "DarkCloud");
  allUFO = activeWithTag(world(), "UFO");
  allCoins = activeWithTag(world(), "Coin");
}

}  // namespace sky
