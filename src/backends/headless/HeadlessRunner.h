// Steps a world with exact frame times and no window, for tests and the
// headless program: "run 2.5 s at 60 frames a second" is exactly 150 frames.
#pragma once

#include <functional>

namespace sky {

class World;

class HeadlessRunner {
 public:
  explicit HeadlessRunner(World& world, float framesPerSecond = 60.0f);

  float frameTime() const { return frameTime_; }
  void runFrames(int frames);
  // Runs round(seconds × frames per second) frames of real time.
  void runSeconds(double seconds);
  // The same, ending early (at a frame's end) once `stop` says so; false when it did.
  bool runSeconds(double seconds, const std::function<bool()>& stop);

 private:
  World& world_;
  float frameTime_;
};

}  // namespace sky
