// Base of the game's own classes: a component with a start step, frame and
// physics steps, collision, trigger and drag reports, delayed calls and routines.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/RoutineRunner.h"
#include "engine/time/Routine.h"

namespace sky {

class GameObject;
struct PointerEvent;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Runs `method` of this behaviour after `seconds` of game time.
  template <class T>
  void invoke(void (T::*method)(), float seconds, std::string_view name = {}) {
    T* self = static_cast<T*>(this);
    scheduleCall(seconds, name, [self, method] { (self->*method)(); });
  }
  void cancelInvoke();
  void cancelInvoke(std::string_view name);
  bool isInvoking(std::string_view name) const;
  bool isInvoking() const;

  // Starts a frame routine owned by this behaviour; it ends when the object is
  // destroyed or deactivated. Runs at once up to its first wait.
  RoutineRunner::Id startRoutine(Routine routine);
  void stopRoutine(RoutineRunner::Id id);
  void stopAllRoutines();

  bool started() const { return started_; }

 protected:
  friend class World;
  // Once, after every wake of its scene and before its first frame step.
  virtual void start() {}
  // Every frame, while active and enabled. A behaviour without one is called once, which
  // marks it, and the frame loop passes it by from then on without reading its object.
  virtual void update() { noUpdate_ = true; }
  // Every physics step (0.02 s of game time), while active and enabled; the same.
  virtual void fixedUpdate() { noFixedUpdate_ = true; }
  // For a behaviour with nothing to do each frame until something sets it going: the frame
  // loop passes it by from restUpdates() until wakeUpdates().
  void restUpdates();
  void wakeUpdates();

 public:
  // Reports called by the platform's physics and interface services.
  // Physics reports, delivered after a physics step with the other object.
  virtual void onCollisionEnter(GameObject& /*other*/) {}
  virtual void onCollisionExit(GameObject& /*other*/) {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  // Interface drag reports on this object's element.
  virtual void onBeginDrag(const PointerEvent& /*event*/) {}
  virtual void onEndDrag(const PointerEvent& /*event*/) {}
  // The program was put away (window hidden or without focus: game time stops) or came back.
  virtual void onApplicationPause(bool /*paused*/) {}

 private:
  void scheduleCall(float seconds, std::string_view name, std::function<void()> call);
  bool started_ = false;
  bool noUpdate_ = false;
  bool noFixedUpdate_ = false;
  std::size_t updateSlot_ = 0;  // index in the world's behaviour list
};

}  // namespace sky
