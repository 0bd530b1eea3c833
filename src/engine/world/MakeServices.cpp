/*
 * Builds the bundle of services a world runs on, using what the options give and defaults for the
 * rest, such as in-memory stores without a data directory. The order matters, as later services
 * are built on earlier ones. makeServices ends by calling addFrameServices, which dereferences the
 * device and the random source and so must run after both exist.
 */
#include "engine/world/MakeServices.h"

#include <string>
#include <utility>

#include "engine/adnet/AdNetwork.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudio.h"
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
#include "engine/ui/EventSystem.h"

namespace sky {

// Defaulted here, where the service types are complete, as a unique_ptr needs to delete what it
// owns.
Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services makeServices(WorldOptions options) {
  Services s;
  s.log = options.log ? std::move(options.log) : Log::forTests();
  s.stores = options.dataDir ? Stores::open(*options.dataDir, *s.log) : Stores::inMemory(*s.log);
  s.clock = options.clock ? std::move(options.clock) : std::make_unique<SystemClock>();
  s.random = std::make_unique<Random>(options.seed ? *options.seed : Random::freshSeed());
  s.device = std::make_unique<Device>();
  // Made only when the caller brings no backend; the bundle owns it for the device made next.
  if (!options.audio) s.silentAudio = std::make_unique<HeadlessAudio>();
  s.audio = std::make_unique<AudioDevice>(options.audio ? *options.audio : *s.silentAudio);
  // The callback captures the Log pointer rather than the local bundle, which is about to be
  // returned; moving the bundle leaves the Log where it is.
  Log* log = s.log.get();
  auto warn = [log](const std::string& m) { log->warn(m); };
  s.localisation = options.stringsDir ? std::make_unique<Localisation>(*options.stringsDir, warn)
                                      : std::make_unique<Localisation>(warn);
  addFrameServices(s);
  return s;
}

void addFrameServices(Services& s) {
  s.adNetwork = std::make_unique<AdNetwork>(*s.device, s.random->seed() ^ 0x5ad5eedULL);
  s.scheduler = std::make_unique<Scheduler>();
  s.routines = std::make_unique<RoutineRunner>();
  s.tweens = std::make_unique<TweenManager>();
  s.pointer = std::make_unique<Pointer>();
  s.physics = std::make_unique<PhysicsWorld>();
  s.events = std::make_unique<EventSystem>(*s.pointer);
}

}  // namespace sky
