// A world made from its services and taken down before them: apart from World.cpp, because
// physics, the interface events, the sound device and the ad network take part in the frame
// and are built on the objects and the frame loop, which World.cpp keeps.
#include "engine/core/World.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/TweenManager.h"
#include "engine/input/Pointer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/FrameSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/MakeServices.h"

namespace sky {

World::World(WorldOptions options) : World(makeServices(std::move(options))) {}

World::World(Services services) : services_(std::move(services)) {
  const WorldLocals::Entered entered(locals_);
  componentServices_ = {services_.physics.get(), services_.events.get(), &frameClock_};
  addSystem(*services_.pointer);
  addSystem(*services_.audio);
  addSystem(*services_.adNetwork);
  addSystem(*services_.physics);
  addSystem(*services_.events);
  services_.routines->useClock(frameClock_);
  services_.tweens->useClock(frameClock_);
  services_.routines->onError([this](const std::string& m) { reportError(m); });
}

World::~World() {
  const WorldLocals::Entered entered(locals_);
  // Tearing the world down runs no hooks: what they reach may already be gone.
  services_.routines->clear();
  systems_.clear();
  for (auto& o : objects_) {
    o->life_->alive = false;
    for (auto& c : o->components_) c->life_->alive = false;
  }
  // Free the objects while the services they were part of still exist.
  graveyard_.clear();
  roots_.clear();
  behaviours_.clear();
  objects_.clear();
}

}  // namespace sky
