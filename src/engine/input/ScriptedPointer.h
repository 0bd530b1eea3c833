// A finger for tests and replays: a timeline of presses, moves and lifts at
// given real times, sampled by the world's Pointer at the start of every frame.
// Times are seconds of real time since the world began (FrameClock::unscaledTime).
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/input/PointerSource.h"

namespace sky {

class ScriptedPointer : public PointerSource {
 public:
  // Puts the finger down at `position` (screen pixels, bottom left origin, y up).
  ScriptedPointer& down(double seconds, Vec2 position);
  // Jumps the finger (held or not) to `position`.
  ScriptedPointer& moveTo(double seconds, Vec2 position);
  // Slides the finger in a straight line from where it was at the previous event to
  // `position`, arriving at `seconds`.
  ScriptedPointer& glideTo(double seconds, Vec2 position);
  // Lifts the finger where it is.
  ScriptedPointer& up(double seconds);

  // Down at `from`, a straight slide to `to` over `duration` seconds, and up there.
  ScriptedPointer& drag(double seconds, Vec2 from, Vec2 to, double duration);
  // Down and up at one place, held for `hold` seconds.
  ScriptedPointer& tap(double seconds, Vec2 position, double hold = 0.05);

  PointerSample sample(double realTime) override;
  // The time of the last event; 0 when there is none.
  double endTime() const;
  bool empty() const { return events_.empty(); }

 private:
  enum class Kind { Down, Move, Glide, Up };
  struct Event {
    double at;
    Kind kind;
    Vec2 position;
  };
  // The pointer just after an event, and how it gets there from the one before.
  struct State {
    double at;
    PointerSample sample;
    bool glides;
  };
  ScriptedPointer& add(double seconds, Kind kind, Vec2 position);
  void rebuild();

  std::vector<Event> events_;  // sorted by time; events at one time keep their order
  std::vector<State> states_;
  bool dirty_ = false;
};

}  // namespace sky
