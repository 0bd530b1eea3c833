/*
 * Advances a world by a fixed frame time, turning seconds into a whole number of steps.
 */
#include "backends/headless/HeadlessRunner.h"

#include <cmath>

#include "engine/core/World.h"

namespace sky {

HeadlessRunner::HeadlessRunner(World& world, float framesPerSecond)
    : world_(world), frameTime_(1.0f / (framesPerSecond > 0.0f ? framesPerSecond : 60.0f)) {}

void HeadlessRunner::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) world_.step(frameTime_);
}

void HeadlessRunner::runSeconds(double seconds) {
  // Rounding absorbs the float error: 2.5 s over 1/60 s gives slightly under 150, which truncation
  // would make 149.
  runFrames(static_cast<int>(std::llround(seconds / static_cast<double>(frameTime_))));
}

bool HeadlessRunner::runSeconds(double seconds, const std::function<bool()>& stop) {
  const auto frames = std::llround(seconds / static_cast<double>(frameTime_));
  for (long long i = 0; i < frames; ++i) {
    // Asked before each step, so not again after the last one.
    if (stop && stop()) return false;
    world_.step(frameTime_);
  }
  return true;
}

}  // namespace sky
