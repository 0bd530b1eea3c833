// The services a world is handed and owns from then on: the device's (log, stores, clock,
// random numbers, device, sound, texts, ad network), then the frame's (the frame clock is the
// world's own). Made in the order of the fields, taken down in the reverse; engine/world makes them.
#pragma once

#include <memory>

namespace sky {

class AdNetwork;
class AudioBackend;
class AudioDevice;
class Clock;
class Device;
class EventSystem;
class Localisation;
class Log;
class PhysicsWorld;
class Pointer;
class Random;
class RoutineRunner;
class Scheduler;
class Stores;
class TweenManager;

struct Services {
  Services();
  Services(Services&&) noexcept;
  Services& operator=(Services&&) noexcept;
  ~Services();

  std::unique_ptr<Log> log;
  std::unique_ptr<Stores> stores;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Random> random;
  std::unique_ptr<Device> device;
  std::unique_ptr<AudioBackend> silentAudio;  // the back end when the caller gave none
  std::unique_ptr<AudioDevice> audio;
  std::unique_ptr<Localisation> localisation;
  std::unique_ptr<AdNetwork> adNetwork;
  std::unique_ptr<Scheduler> scheduler;
  std::unique_ptr<RoutineRunner> routines;
  std::unique_ptr<TweenManager> tweens;
  std::unique_ptr<Pointer> pointer;
  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<EventSystem> events;
};

}  // namespace sky
