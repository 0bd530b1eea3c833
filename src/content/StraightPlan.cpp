/*
 * Gives no plan unless planes are the only fliers, there is at least one, and each has a strip of
 * its colour.
 */
#include "content/StraightPlan.h"

namespace sky {

std::optional<solver::Plan> straightPlan(const LevelData& level) {
  if (!level.drones.empty() || level.cannon || level.planes.empty()) return std::nullopt;
  solver::Plan plan;
  for (const LevelPlane& p : level.planes) {
    const LevelTarmac* strip = nullptr;
    for (const LevelTarmac& t : level.tarmacs)
      if (t.colour == p.colour) strip = &t;
    if (!strip) return std::nullopt;
    const Vec3 from{p.position.x, 0.0f, p.position.y}, to{strip->position.x, 0.0f, strip->position.y};
    solver::Stroke s{p.colour, {}};
    // Nine evenly spaced points, both ends included: from x 0 to x 16 they fall at 0, 2, 4 and so
    // on to 16.
    for (int i = 0; i <= 8; ++i) s.points.push_back(glm::mix(from, to, static_cast<float>(i) / 8.0f));
    plan.strokes.push_back(std::move(s));
  }
  return plan;
}

}  // namespace sky
