/*
 * Keeps each started routine in its own heap entry together with its wait state, and resumes it
 * from start or tick. Stopping a routine, an escaped error or a dead owner only marks the entry as
 * ended. The entry is freed later by sweep, which waits until no routine is on the call stack, so
 * a routine may stop itself or start others while it runs.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/time/FrameClock.h"

namespace sky {

RoutineRunner::~RoutineRunner() = default;

RoutineRunner::Id RoutineRunner::start(Behaviour& owner, Routine routine) {
  if (!routine.valid()) return 0;
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->owner = &owner;
  e->ownerAlive = Handle<Behaviour>(&owner);
  e->state = std::make_unique<RoutineState>();
  e->state->clock = clock_;
  e->state->leaf = routine.handle();
  routine.handle().promise().state = e->state.get();
  e->routine = std::move(routine);
  // The entry lives on the heap, so this reference holds even if the routine starts others and the
  // vector grows.
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  resume(ref);
  // The routine may have finished, failed or been stopped before its first wait. Ids start at 1,
  // so 0 cannot be mistaken for a live one.
  if (ref.ended) {
    sweep();
    return 0;
  }
  return ref.id;
}

void RoutineRunner::resume(Entry& e) {
  e.running = true;
  // A depth rather than a flag, because a running routine can start another and so nest a second
  // resume.
  ++depth_;
  e.state->leaf.resume();
  --depth_;
  e.running = false;
  if (e.state->error) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(e.state->error);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    if (report_) report_("a frame routine stopped on an error: " + what);
    e.state->error = nullptr;
    e.ended = true;
  }
  if (e.state->done) e.ended = true;
}

bool RoutineRunner::due(const Entry& e) const {
  // A frame wait ignores the time: with afterFrame 10 the routine is resumed in frame 11 at the
  // earliest.
  if (e.state->afterFrame != 0) return clock_->frameCount() > e.state->afterFrame;
  return clock_->time() + 1e-6 >= e.state->wakeAt;  // float frame times round
}

void RoutineRunner::stop(Id id) {
  for (auto& e : entries_)
    if (e->id == id) e->ended = true;
  sweep();
}

void RoutineRunner::stopAll(const Behaviour& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->ended = true;
  sweep();
}

bool RoutineRunner::running(Id id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->ended; });
}

void RoutineRunner::tick() {
  // Routines started during this pass land beyond n; start has already run them to their first
  // wait, so they are first looked at in the next tick.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.ended) continue;
    if (!e.ownerAlive) {
      e.ended = true;
      continue;
    }
    if (!due(e)) continue;
    e.state->wokeInFrame = e.state->afterFrame == 0 ? clock_->frameCount() : 0;
    resume(e);
  }
  sweep();
}

void RoutineRunner::sweep() {
  if (depth_ > 0) return;  // a routine is running: its frame must not be freed under it
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->ended; });
}

std::size_t RoutineRunner::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->ended; }));
}

}  // namespace sky
