// A plan as the finger draws it: each stroke touched on its flier, one path point a frame
// (a jump of the finger between frames adds exactly that point), lifted on its last point,
// the next stroke touched one frame later so the flights just launched are frozen at once.
// The cannon's first touch fires the missile and draws nothing: its path starts a frame later.
#pragma once

#include <string>
#include <vector>

#include "solver/FieldModel.h"
#include "solver/Plan.h"

namespace sky::solver {

class FingerScript {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  enum class Action { Down, Move, Up };
  struct Event {
    int frame;     // from the first touch
    Action action;
    Vec2 window;   // window pixels, top-left origin
  };

  FingerScript(const FieldModel& model, const Plan& plan);

  const std::vector<Event>& events() const { return events_; }
  // The frame of the last lift: every flight starts then.
  int launchFrame() const { return events_.empty() ? 0 : events_.back().frame; }
  // The events as touch script lines, the first touch at `firstSeconds`: each event half a
  // frame before the frame that reads it, so no rounding moves it to another frame.
  std::string lines(double firstSeconds) const;

 private:
  std::vector<Event> events_;
};

}  // namespace sky::solver
