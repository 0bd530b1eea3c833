// A platform service that takes part in the frame: input sampling, physics,
// interface events, drawing. The world calls each stage in frame order with what the
// frame is; a service gets everything else it uses when it is made.
#pragma once

#include <cstdint>

namespace sky {

class GameObject;

// One frame as its stages see it (in a physics step, that step).
struct FrameStep {
  std::uint64_t number = 0;   // frames begun so far, this one included; the first is 1
  float seconds = 0.0f;       // game seconds it covers (real × time scale; a physics step's 0.02)
  double time = 0.0;          // game seconds since the world began, this frame included
  float realSeconds = 0.0f;   // real seconds it covers
  double realTime = 0.0;      // real seconds since the world began, this frame included
  bool sceneLoaded = false;   // a scene was loaded at the end of this frame (its start steps come next frame)
};

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // 1. Start of the frame: sample input.
  virtual void beginFrame(const FrameStep& /*frame*/) {}
  // 2. One physics step (`step.seconds` of game time), after the behaviours' physics steps.
  virtual void physicsStep(const FrameStep& /*step*/) {}
  // 4. After the frame steps: interface events.
  virtual void interfaceEvents(const FrameStep& /*frame*/) {}
  // 7. After destroys and scene loads: drawing.
  virtual void endFrame(const FrameStep& /*frame*/) {}
  // An object is being destroyed: drop every reference to it.
  virtual void objectDestroyed(GameObject& /*object*/) {}
  // Every object of the old scene was destroyed and the new one is about to be built.
  virtual void sceneUnloaded() {}
};

}  // namespace sky
