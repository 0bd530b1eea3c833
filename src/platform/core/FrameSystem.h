// A platform service that takes part in the frame: input sampling, physics,
// interface events, drawing. The world calls each stage in frame order.
#pragma once

namespace sky {

class GameObject;
class World;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // 1. Start of the frame: sample input.
  virtual void beginFrame(World& /*world*/) {}
  // 2. One physics step of `seconds` game time, after the behaviours' physics steps.
  virtual void physicsStep(World& /*world*/, float /*seconds*/) {}
  // 4. After the frame steps: interface events.
  virtual void interfaceEvents(World& /*world*/) {}
  // 7. After destroys and scene loads: drawing.
  virtual void endFrame(World& /*world*/) {}
  // An object is being destroyed: drop every reference to it.
  virtual void objectDestroyed(GameObject& /*object*/) {}
  // Every object of the old scene was destroyed and the new one is about to be built.
  virtual void sceneUnloaded(World& /*world*/) {}
};

}  // namespace sky
