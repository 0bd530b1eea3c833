/*
 * Forwards a behaviour's delayed calls, routines and update resting to its world, passing itself
 * as the owner so that they can later be found or cancelled by behaviour. All of it goes through
 * world(), which needs an owning object, so none of it works in a constructor.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

namespace sky {

Behaviour::~Behaviour() = default;

void Behaviour::scheduleCall(float seconds, std::string_view name, std::function<void()> call) {
  World& w = world();
  // The delay becomes an absolute time on the world's clock here: 2 seconds asked for at 10.5
  // falls due at 12.5.
  w.scheduler().schedule(*this, w.time().time() + static_cast<double>(seconds), std::string(name),
                         std::move(call));
}

void Behaviour::cancelInvoke() { world().scheduler().cancel(*this); }

void Behaviour::cancelInvoke(std::string_view name) { world().scheduler().cancel(*this, name); }

bool Behaviour::isInvoking(std::string_view name) const { return world().scheduler().pending(*this, name); }

bool Behaviour::isInvoking() const { return world().scheduler().pending(*this); }

RoutineRunner::Id Behaviour::startRoutine(Routine routine) {
  return world().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineRunner::Id id) { world().routines().stop(id); }

void Behaviour::stopAllRoutines() { world().routines().stopAll(*this); }

void Behaviour::restUpdates() { world().restUpdates(*this, true); }

void Behaviour::wakeUpdates() { world().restUpdates(*this, false); }

}  // namespace sky
