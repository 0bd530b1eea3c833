/*
 * Plays back a timed list of pointer events. Adding an event keeps the list sorted and marks the
 * derived states stale; the next sample rebuilds them, each holding the full pointer after its
 * event, then finds the one in force at the asked time.
 */
#include "engine/input/ScriptedPointer.h"

#include <algorithm>

namespace sky {

ScriptedPointer& ScriptedPointer::add(double seconds, Kind kind, Vec2 position) {
  // upper_bound places an event after those with an equal time, so calls for one time take effect
  // in call order.
  auto at = std::upper_bound(events_.begin(), events_.end(), seconds,
                             [](double t, const Event& e) { return t < e.at; });
  events_.insert(at, Event{seconds, kind, position});
  dirty_ = true;
  return *this;
}

ScriptedPointer& ScriptedPointer::down(double seconds, Vec2 position) { return add(seconds, Kind::Down, position); }

ScriptedPointer& ScriptedPointer::moveTo(double seconds, Vec2 position) { return add(seconds, Kind::Move, position); }

ScriptedPointer& ScriptedPointer::glideTo(double seconds, Vec2 position) { return add(seconds, Kind::Glide, position); }

ScriptedPointer& ScriptedPointer::up(double seconds) { return add(seconds, Kind::Up, Vec2(0.0f)); }

ScriptedPointer& ScriptedPointer::drag(double seconds, Vec2 from, Vec2 to, double duration) {
  down(seconds, from);
  glideTo(seconds + duration, to);
  return up(seconds + duration);
}

ScriptedPointer& ScriptedPointer::tap(double seconds, Vec2 position, double hold) {
  down(seconds, position);
  return up(seconds + hold);
}

double ScriptedPointer::endTime() const { return events_.empty() ? 0.0 : events_.back().at; }

void ScriptedPointer::rebuild() {
  states_.clear();
  PointerSample now;
  for (const Event& e : events_) {
    switch (e.kind) {
      case Kind::Down: now = {true, e.position}; break;
      case Kind::Move:
      case Kind::Glide: now.position = e.position; break;
      // The position stays where the finger last was; the event's own is ignored.
      case Kind::Up: now.down = false; break;
    }
    states_.push_back({e.at, now, e.kind == Kind::Glide});
  }
  dirty_ = false;
}

PointerSample ScriptedPointer::sample(double realTime) {
  if (dirty_) rebuild();
  // The last state at or before `realTime`; before the first event the finger is up.
  auto next = std::upper_bound(states_.begin(), states_.end(), realTime,
                               [](double t, const State& s) { return t < s.at; });
  PointerSample now = next == states_.begin() ? PointerSample{} : std::prev(next)->sample;
  // A glide spans the time since the event before it: from x 0 at 1 s to x 100 at 3 s, a sample at
  // 1.5 s has f = 0.25 and x 25. With no earlier event there is no starting point, so nothing is
  // interpolated.
  if (next != states_.end() && next->glides && next != states_.begin()) {
    const State& from = *std::prev(next);
    const double span = next->at - from.at;
    const float f = span > 0.0 ? static_cast<float>((realTime - from.at) / span) : 1.0f;
    now.position = glm::mix(from.sample.position, next->sample.position, f);
  }
  return now;
}

}  // namespace sky
