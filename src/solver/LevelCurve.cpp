/*
 * Turns level proofs into a three-panel chart, in the caller's order; each proof adds one label
 * and one value per panel, keeping indexes aligned.
 */
#include "solver/LevelCurve.h"

#include <cmath>
#include <limits>
#include <string>

namespace sky::solver {

Chart LevelCurve::of(const std::vector<std::pair<int, LevelProof>>& proofs) {
  Chart chart;
  chart.title = "Skylanes levels: how hard the solver found them";
  ChartPanel effort{"Effort: candidate plays tried (model and game), log scale", {}, true, 0x3A7BD5, "grey: not won"};
  ChartPanel margin{"Tightest margin of the winning plan: closest two fliers came (units)", {}, false, 0xE8833A,
                    "grey: one flier, or not won"};
  ChartPanel player{"Time the player needs: drawing every path, then the flight to the win (seconds)", {}, false,
                    0x3AA66B, "grey: not won"};
  // Holds a column's place where there is no reading; skipping the push would shift later values
  // under wrong labels.
  const double none = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [n, proof] : proofs) {
    chart.columns.push_back(std::to_string(n));
    effort.values.push_back(proof.won ? static_cast<double>(proof.effort) : none);
    // A win with a lone flier carries -1 and becomes NaN, while 0.0 stays a real margin.
    margin.values.push_back(proof.won && proof.tightestMargin >= 0.0f ? proof.tightestMargin : none);
    player.values.push_back(proof.won ? proof.drawSeconds + proof.flightSeconds : none);
  }
  // Copies the panels, so it must follow the loop.
  chart.panels = {effort, margin, player};
  return chart;
}

}  // namespace sky::solver
