#include "solver/FingerScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sky::solver {

float HumanPace::pixelsPerSecond(Vec2 window) {
  // The 540 x 1080 window fitted into this one: the field shows at that scale.
  const float scale = std::min(window.x / 540.0f, window.y / 1080.0f);
  return kPixelsPerSecond * scale;
}

FingerScript::FingerScript(const FieldModel& model, const Plan& plan, Pace pace) {
  const View& view = model.view();
  const float pixelsPerFrame = HumanPace::pixelsPerSecond(view.screenSize()) * static_cast<float>(kFrame);
  int frame = 0;
  for (const Stroke& stroke : plan.strokes) {
    if (stroke.points.empty()) continue;
    const Flier* flier = nullptr;
    for (const Flier& f : model.fliers())
      if (f.tag == stroke.tag) flier = &f;
    if (!flier) continue;
    if (pace == Pace::Human && !events_.empty()) frame = events_.back().frame + kRestFrames;
    const Vec2 touch = view.toWindow(model.fingerOn(*flier));
    events_.push_back({frame, Action::Down, touch});
    // A plane's touch adds its first point; the cannon's fires the missile, whose first point
    // the still finger adds in the next frame.
    if (flier->kind == FlierKind::Missile) ++frame;
    std::vector<Vec2> targets{touch};
    for (std::size_t i = 1; i < stroke.points.size(); ++i)
      targets.push_back(view.toWindow(model.fingerFor({stroke.points[i].x, stroke.points[i].z}, flier->kind)));
    if (pace == Pace::Human)
      dragAtHumanPace(targets, pixelsPerFrame, frame);
    else
      drawAtMachinePace(targets, frame);
    events_.push_back({++frame, Action::Up, targets.back()});
    ++frame;
  }
}

void FingerScript::drawAtMachinePace(const std::vector<Vec2>& targets, int& frame) {
  for (std::size_t i = 1; i < targets.size(); ++i) events_.push_back({++frame, Action::Move, targets[i]});
}

void FingerScript::dragAtHumanPace(const std::vector<Vec2>& targets, float pixelsPerFrame, int& frame) {
  // Each leg in whole frames of even steps, none longer than a frame's travel: the finger
  // passes through every point of the plan, a little slower into a corner than on a straight.
  for (std::size_t i = 1; i < targets.size(); ++i) {
    const Vec2 from = targets[i - 1], to = targets[i];
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / pixelsPerFrame - 1e-4f)));
    for (int k = 1; k <= steps; ++k)
      events_.push_back({++frame, Action::Move, glm::mix(from, to, static_cast<float>(k) / static_cast<float>(steps))});
  }
}

std::string FingerScript::lines(double firstSeconds) const {
  std::string out;
  char line[96];
  for (const Event& e : events_) {
    const char* word = e.action == Action::Down ? "down" : e.action == Action::Move ? "move" : "up";
    // With firstSeconds at 1, the touch of frame 0 is written as 0.9917.
    std::snprintf(line, sizeof line, "%.4f %s %.1f %.1f\n", firstSeconds + (e.frame - 0.5) * kFrame, word, e.window.x,
                  e.window.y);
    out += line;
  }
  return out;
}

}  // namespace sky::solver
