// The services of a world that its components reach: a collider its physics world, an
// interface element the event system, an effect the frame clock. Named here, not included:
// a component includes the header of the one it uses, never the world's.
#pragma once

namespace sky {

class EventSystem;
class FrameClock;
class PhysicsWorld;

struct WorldServices {
  PhysicsWorld* physics = nullptr;
  EventSystem* events = nullptr;
  const FrameClock* clock = nullptr;
};

}  // namespace sky
