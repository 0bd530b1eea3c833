#include "solver/FingerScript.h"

#include <cstdio>

namespace sky::solver {

FingerScript::FingerScript(const FieldModel& model, const Plan& plan) {
  const View& view = model.view();
  int frame = 0;
  for (const Stroke& stroke : plan.strokes) {
    if (stroke.points.empty()) continue;
    const Flier* flier = nullptr;
    for (const Flier& f : model.fliers())
      if (f.tag == stroke.tag) flier = &f;
    if (!flier) continue;
    Vec2 at = view.toWindow(model.fingerOn(*flier));
    events_.push_back({frame, Action::Down, at});
    // A plane's touch adds its first point; the cannon's fires the missile, whose first point
    // the still finger adds in the next frame.
    if (flier->kind == FlierKind::Missile) ++frame;
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
      at = view.toWindow(model.fingerFor({stroke.points[i].x, stroke.points[i].z}, flier->kind));
      events_.push_back({++frame, Action::Move, at});
    }
    events_.push_back({++frame, Action::Up, at});
    ++frame;
  }
}

std::string FingerScript::lines(double firstSeconds) const {
  std::string out;
  char line[96];
  for (const Event& e : events_) {
    const char* word = e.action == Action::Down ? "down" : e.action == Action::Move ? "move" : "up";
    std::snprintf(line, sizeof line, "%.4f %s %.1f %.1f\n", firstSeconds + (e.frame - 0.5) * kFrame, word, e.window.x,
                  e.window.y);
    out += line;
  }
  return out;
}

}  // namespace sky::solver
