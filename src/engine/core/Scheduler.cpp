/*
 * Holds delayed calls in one vector, sorted by due time and then by queueing order. Inserting
 * keeps that order, so runDue can stop at the first older call that is not yet due. A call whose
 * owner has died stays queued until its time comes and is then dropped without running.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace sky {

void Scheduler::schedule(const Behaviour& owner, double dueAt, std::string name, std::function<void()> call) {
  Call c{dueAt, nextSeq_++, &owner, Handle<Behaviour>(const_cast<Behaviour*>(&owner)), std::move(name),
         std::move(call)};
  // The new call has the highest seq, so it goes behind those due at the same moment and equal
  // times run first come, first served.
  auto at = std::upper_bound(calls_.begin(), calls_.end(), c, [](const Call& a, const Call& b) {
    return a.dueAt < b.dueAt || (a.dueAt == b.dueAt && a.seq < b.seq);
  });
  calls_.insert(at, std::move(c));
}

void Scheduler::cancel(const Behaviour& owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner; });
}

void Scheduler::cancel(const Behaviour& owner, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner && c.name == name; });
}

bool Scheduler::pending(const Behaviour& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.owner == &owner && c.name == name && c.ownerAlive;
  });
}

bool Scheduler::pending(const Behaviour& owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner == &owner && c.ownerAlive; });
}

void Scheduler::runDue(double now) {
  constexpr double kSlack = 1e-6;  // float frame times must not lose a call to rounding
  // Calls queued during this pass get this number or a higher one, and the search below skips them
  // even if already due.
  const std::uint64_t queuedBefore = nextSeq_;
  for (;;) {
    auto it = std::find_if(calls_.begin(), calls_.end(),
                           [&](const Call& c) { return c.seq < queuedBefore; });
    if (it == calls_.end() || it->dueAt > now + kSlack) return;
    // Taken out before it runs, because the call may schedule or cancel others and so shift the
    // vector; the search then starts afresh.
    Call c = std::move(*it);
    calls_.erase(it);
    if (c.ownerAlive) c.call();
  }
}

}  // namespace sky
