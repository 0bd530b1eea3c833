// A world made and taken down with its services: apart from World.cpp, because physics, the
// interface events, the sound device and the ad network are built on the objects and the
// frame loop, which World.cpp keeps.
#include "engine/core/World.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TweenManager.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/device/SystemClock.h"
#include "engine/input/Pointer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Stores.h"
#include "engine/text/Localisation.h"
#include "engine/time/FrameSystem.h"
#include "engine/ui/EventSystem.h"

namespace sky {

World::World(WorldOptions options)
    : log_(options.log ? std::move(options.log) : Log::forTests()),
      stores_(options.dataDir ? Stores::open(*options.dataDir, *log_) : Stores::inMemory(*log_)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      random_(std::make_unique<Random>(options.seed ? *options.seed : Random::freshSeed())),
      device_(std::make_unique<Device>()),
      silentAudio_(options.audio ? nullptr : std::make_unique<HeadlessAudio>()),
      audio_(std::make_unique<AudioDevice>(options.audio ? *options.audio : *silentAudio_)),
      localisation_(options.stringsDir
                        ? std::make_unique<Localisation>(*options.stringsDir,
                                                         [this](const std::string& m) { log_->warn(m); })
                        : std::make_unique<Localisation>([this](const std::string& m) { log_->warn(m); })),
      adNetwork_(std::make_unique<AdNetwork>(*device_, random_->seed() ^ 0x5ad5eedULL)),
      scheduler_(std::make_unique<Scheduler>()),
      routines_(std::make_unique<RoutineRunner>(frameClock_)),
      tweens_(std::make_unique<TweenManager>(frameClock_)),
      pointer_(std::make_unique<Pointer>()),
      physics_(std::make_unique<PhysicsWorld>()),
      events_(std::make_unique<EventSystem>(*pointer_)) {
  const WorldLocals::Entered entered(locals_);
  services_ = {physics_.get(), events_.get(), &frameClock_};
  addSystem(*pointer_);
  addSystem(*audio_);
  addSystem(*adNetwork_);
  addSystem(*physics_);
  addSystem(*events_);
  routines_->onError([this](const std::string& m) { reportError(m); });
}

World::~World() {
  const WorldLocals::Entered entered(locals_);
  // Tearing the world down runs no hooks: what they reach may already be gone.
  routines_->clear();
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
