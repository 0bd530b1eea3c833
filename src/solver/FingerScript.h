// A plan as the finger draws it, at one of two paces.
// The machine's: each stroke touched on its flier, one path point a frame (a jump of the finger
// between frames adds exactly that point), lifted on its last point, the next stroke touched one
// frame later so the flights just launched are frozen at once.
// A person's: each stroke touched on its flier, the finger dragged through the plan's points at
// a speed a hand keeps up (the game adds its own points along the way, as from any drag), and a
// pause between lifting the finger and the next touch, in which the flights launched so far fly.
// The cannon's first touch fires the missile and draws nothing: its path starts a frame later.
#pragma once

#include <string>
#include <vector>

#include "solver/FieldModel.h"
#include "solver/Plan.h"

namespace sky::solver {

// How fast a person draws: the finger moves at most 600 px a second in a 540 x 1080 window
// (scaled with the window) and rests at least 0.4 s between a lift and the next touch.
struct HumanPace {
  static constexpr float kPixelsPerSecond = 600.0f;
  static constexpr double kRestSeconds = 0.4;
  // The finger's top speed in a window of this size.
  static float pixelsPerSecond(Vec2 window);
};

class FingerScript {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  // Frames between a lift and the next touch at a person's pace.
  static constexpr int kRestFrames = 24;
  static_assert(kRestFrames * kFrame >= HumanPace::kRestSeconds - 1e-9);

  enum class Action { Down, Move, Up };
  struct Event {
    int frame;     // from the first touch
    Action action;
    Vec2 window;   // window pixels, top-left origin
  };

  FingerScript(const FieldModel& model, const Plan& plan, Pace pace = Pace::Machine);

  const std::vector<Event>& events() const { return events_; }
  // The frame of the last lift: every flight starts then.
  int launchFrame() const { return events_.empty() ? 0 : events_.back().frame; }
  // The events as touch script lines, the first touch at `firstSeconds`: each event half a
  // frame before the frame that reads it, so no rounding moves it to another frame.
  std::string lines(double firstSeconds) const;

 private:
  void drawAtMachinePace(const std::vector<Vec2>& targets, int& frame);
  void dragAtHumanPace(const std::vector<Vec2>& targets, float pixelsPerFrame, int& frame);

  std::vector<Event> events_;
};

}  // namespace sky::solver
