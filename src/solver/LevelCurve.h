// The difficulty curve of a set of levels as a chart: per level, the solver's effort and the
// tightest margin of its winning plan.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/Chart.h"
#include "solver/Solver.h"

namespace sky::solver {

class LevelCurve {
 public:
  static Chart of(const std::vector<std::pair<int, LevelProof>>& proofs);
};

}  // namespace sky::solver
