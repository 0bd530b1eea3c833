#pragma once
// A way through a level: one drawn path per flier, in the order a player would draw them.
// The solver finds plans; the autoplay demo and the touch-script writer draw them.

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace sky::solver {

struct Stroke {
  // The tag the finger touches: "Red", "Blue", "Green", "Yellow", "UAV" or "Cannon".
  std::string tag;
  // World points on the field (y is ignored: the path takes the flying height), from the
  // flier's start to the end of its path; a plane's last point lies on its strip.
  std::vector<Vec3> points;
};

struct Plan {
  std::vector<Stroke> strokes;
};

// How the finger draws a plan: as fast as the game takes points, or as a person draws
// (see HumanPace in FingerScript.h).
enum class Pace { Machine, Human };

}  // namespace sky::solver
