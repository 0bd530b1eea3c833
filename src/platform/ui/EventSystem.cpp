/*
 * Defines a constructor that keeps nothing of its world, and the destructor.
 */
#include "platform/ui/EventSystem.h"

namespace sky {

EventSystem::EventSystem(World&) {}
EventSystem::~EventSystem() = default;

}  // namespace sky
