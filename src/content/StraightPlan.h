// The simplest way through a level: each plane straight to the middle of its strip. It wins
// the first levels, where nothing stands between a plane and its strip; the autoplay demo
// uses it where the solver is not at hand.
#pragma once

#include <optional>

#include "content/LevelData.h"
#include "solver/Plan.h"

namespace sky {

// One straight stroke per plane, in the level's order; none for a level with a flier other
// than planes (drone, cannon), which a straight line cannot play.
std::optional<solver::Plan> straightPlan(const LevelData& level);

}  // namespace sky
