// The clocks of one world: real and game time, the global time scale, and
// the fixed physics step. Game time is real time times the time scale.
#pragma once

#include <cstdint>

namespace sky {

class FrameClock {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  // Game seconds of the current frame; the physics step length inside a physics step.
  float deltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Game seconds since the world began (advanced at the start of each frame).
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  // Frames begun so far; the first frame is 1.
  std::uint64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  // 1 is normal speed, 0.2 slow motion; negative values count as 0.
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Starts a frame of `realSeconds`; called by the world.
  void beginFrame(float realSeconds) {
    unscaledDeltaTime_ = realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    unscaledTime_ += realSeconds;
    time_ += static_cast<double>(deltaTime_);
    ++frameCount_;
  }
  void setInPhysicsStep(bool inside) { inPhysicsStep_ = inside; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace sky
