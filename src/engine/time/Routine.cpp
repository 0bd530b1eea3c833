/*
 * Records in the shared state which coroutine to resume and when; each kind of wait resets the
 * other's condition.
 */
#include "engine/time/Routine.h"

#include "engine/time/FrameClock.h"

namespace sky {

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  RoutineState* s = h.promise().state;
  s->leaf = h;
  // Woken at 1.5 in a frame at 1.51, a next 0.5 s wait ends at 2.0, not 2.01.
  const bool following = s->wokeInFrame == s->clock->frameCount() && s->wokeInFrame != 0;
  s->wakeAt = (following ? s->wakeAt : s->clock->time()) + static_cast<double>(seconds);
  s->afterFrame = 0;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  RoutineState* s = h.promise().state;
  s->leaf = h;
  s->wakeAt = 0.0;
  s->afterFrame = s->clock->frameCount();
}

}  // namespace sky
