// One running game: its objects and scenes, the frame loop, time, delayed calls, routines
// and tweens, on services it is handed (engine/world makes them). Two worlds never share state:
// the game's published instances and other statics are kept per world (WorldLocal).
// The services are named here, not included: a file includes the header of each it uses.
// The frame clock is the frame loop's own (read by every behaviour, every frame).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/core/Template.h"
#include "engine/core/WorldLocal.h"
#include "engine/core/WorldServices.h"
#include "engine/time/FrameClock.h"

namespace sky {

class AdNetwork;
class AudioBackend;
class AudioDevice;
class Behaviour;
class Clock;
class Device;
class EventSystem;
class FrameSystem;
struct FrameStep;
class Localisation;
class Log;
class PhysicsWorld;
class Pointer;
class Random;
class RoutineRunner;
class SaveStore;
class Scheduler;
class SettingsStore;
class Stores;
class TweenManager;

// What a world is made with; every field has a default fit for tests.
struct WorldOptions {
  WorldOptions();
  WorldOptions(WorldOptions&&) noexcept;
  WorldOptions& operator=(WorldOptions&&) noexcept;
  ~WorldOptions();

  std::unique_ptr<Log> log;                      // default: an in-memory log whose lines tests read
  std::optional<std::filesystem::path> dataDir;  // the stores' folder; default: stores in memory
  std::unique_ptr<Clock> clock;                  // default: the system clock
  std::optional<std::uint64_t> seed;             // default: a fresh seed
  AudioBackend* audio = nullptr;                 // the sound back end (outlives the world); default: silent
  std::optional<std::filesystem::path> stringsDir;  // the interface texts (<Language>.json); default: none
};

class World {
 public:
  // Made with every service from `options` (engine/world/MakeServices).
  explicit World(WorldOptions options = {});
  // Made with services the caller made; the world owns them from now on.
  explicit World(Services services);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Objects. Made outside a build, an object is live at once and its components
  // wake as they are added; made while a scene or template is built, it wakes
  // when the build ends.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Places a copy of `t` below `parent` (nullptr: a root) with the template's own pose.
  GameObject& instantiate(const Template& t, GameObject* parent = nullptr);
  // Places a copy of `t` at a world position and rotation, optionally below `parent`.
  GameObject& instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                          GameObject* parent = nullptr);
  // Destroys at once (seconds <= 0) or after `seconds` of game time.
  void destroy(GameObject& object, float seconds = 0.0f);
  // Keeps a root object (and its tree) alive across scene loads.
  void keepAcrossLoads(GameObject& object);

  // Look-ups over active objects, in tree order. `find` takes a name or a path "a/b".
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // Scenes. A load is carried out at the end of the frame that asked for it.
  SceneRegistry& scenes() { return scenes_; }
  void loadScene(int index);
  void loadScene(std::string_view name);
  // Builds scene `index` now, replacing the current one; for start-up and tests.
  void loadSceneNow(int index);
  int activeSceneIndex() const { return activeScene_; }
  // A scene was loaded at the end of this frame: its start steps have not run yet, so
  // drawing waits for the next frame (the picture would show the scene half set up).
  bool sceneLoadedThisFrame() const { return sceneLoadedThisFrame_; }
  std::string activeSceneName() const;

  // Templates and other resources by path.
  Resources& resources() { return resources_; }

  // Time and scheduling.
  FrameClock& time() { return frameClock_; }
  const FrameClock& time() const { return frameClock_; }
  Scheduler& scheduler() { return *services_.scheduler; }
  RoutineRunner& routines() { return *services_.routines; }
  TweenManager& tweens() { return *services_.tweens; }
  // The primary pointer, sampled at the start of every frame.
  Pointer& pointer() { return *services_.pointer; }
  // Bodies, colliders, contact reports and ray casts.
  PhysicsWorld& physics() { return *services_.physics; }
  // Interface hit tests, presses, clicks, drags and the selected element.
  EventSystem& events() { return *services_.events; }
  // The services its components reach.
  const WorldServices& services() const { return componentServices_; }

  // Runs one frame of `realSeconds` (the stages are listed in docs/ARCHITECTURE.md).
  void step(float realSeconds);
  // Game time owed to the next physics step (0 to one step), so that a replay started
  // partway through a run steps physics at the same moments.
  double physicsPhase() const { return physicsAccumulator_; }
  void setPhysicsPhase(double seconds);
  // The program was put away or came back: every enabled behaviour on an active object hears
  // of it (game time does not pass meanwhile: the runner does not step).
  void applicationPaused(bool paused);
  bool paused() const { return paused_; }
  // Platform services that take part in the frame, called in the order added.
  void addSystem(FrameSystem& system);
  void removeSystem(FrameSystem& system);

  // Called by the object model.
  void refreshActive(GameObject& root);
  void reparent(GameObject& object, GameObject* parent, bool keepWorldPose);
  void componentAttached(Component& component);
  void setComponentEnabled(Component& component, bool on);

  // Services of the device and the stores.
  Log& log() { return *services_.log; }
  Stores& stores() { return *services_.stores; }
  SettingsStore& settings();
  SaveStore& saves();
  Clock& clock() { return *services_.clock; }
  Random& random() { return *services_.random; }
  Device& device() { return *services_.device; }
  // Sources play through this; silent and recorded unless a back end was given.
  AudioDevice& audio() { return *services_.audio; }
  // The interface texts in the current language.
  Localisation& localisation() { return *services_.localisation; }
  // The (simulated) ad network SDK.
  AdNetwork& adNetwork() { return *services_.adNetwork; }

  // This thread's code reads this world's published instances and other per-world values
  // from now on. Every entry point of the world (construction, frames, scene loads, object
  // changes, pause) does so too; a test of two worlds calls it before reading one's fields.
  void makeCurrent() { locals_.makeCurrent(); }
  // The same for as long as the result lives; inside another world's code, that world's
  // come back after (a solver's world read between its frames within a running game).
  [[nodiscard]] WorldLocals::Entered enter() { return WorldLocals::Entered(locals_); }

  // Where errors of the platform are reported; the diagnostic log unless replaced.
  void onError(std::function<void(const std::string&)> report);
  void reportError(const std::string& message) const;

 private:
  struct DelayedDestroy {
    Handle<GameObject> object;
    double at;
  };
  void beginBuild() { ++buildDepth_; }
  void endBuild();
  void wakeTree(GameObject& root);
  void wakeObject(GameObject& object);
  void wakeComponent(Component& component);
  void disableComponent(Component& component);
  void destroyNow(GameObject& object);
  void runPendingStarts();
  void runPhysicsSteps();
  void runUpdates();
  void runDelayedDestroys();
  void freeDestroyed();
  void carryOutSceneLoad();
  FrameStep frameStep() const;
  static void collectTree(GameObject& root, std::vector<GameObject*>& out);

  // The per-world values first: they outlive everything that reads them.
  WorldLocals locals_;
  // Services next: objects may use them until the last one is freed.
  Services services_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<GameObject*> roots_;
  // Every behaviour in order of making, with the steps it has none of kept beside it, so the
  // frame passes them by without reading the behaviour.
  friend class Behaviour;
  void restUpdates(Behaviour& behaviour, bool resting);
  struct BehaviourSlot {
    Behaviour* behaviour;
    bool noUpdate = false;
    bool noFixedUpdate = false;
  };
  std::vector<BehaviourSlot> behaviours_;
  bool paused_ = false;
  bool behaviourHoles_ = false;
  std::vector<Handle<Behaviour>> pendingStarts_;
  int buildDepth_ = 0;
  std::vector<GameObject*> building_;
  std::vector<DelayedDestroy> delayedDestroys_;

  SceneRegistry scenes_;
  Resources resources_;
  int activeScene_ = -1;
  std::optional<int> pendingLoad_;
  bool sceneLoadedThisFrame_ = false;

  FrameClock frameClock_;  // the frame loop's own: every behaviour reads it every frame
  double physicsAccumulator_ = 0.0;
  std::vector<FrameSystem*> systems_;
  WorldServices componentServices_;
  std::function<void(const std::string&)> report_;
};

}  // namespace sky
