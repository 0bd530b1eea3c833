/*
 * Steps a world through a number of frames, each of the same fixed length.
 */
#include "platform/headless/HeadlessRunner.h"

#include <cmath>

#include "platform/core/World.h"

namespace sky {

HeadlessRunner::HeadlessRunner(World& world, float framesPerSecond)
    : world_(world), frameTime_(1.0f / (framesPerSecond > 0.0f ? framesPerSecond : 60.0f)) {}

void HeadlessRunner::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) world_.step(frameTime_);
}

void HeadlessRunner::runSeconds(double seconds) {
  // Rounds to the nearest whole frame: 0.51 s at 60 frames per second is 30.6, so 31 steps.
  runFrames(static_cast<int>(std::llround(seconds / static_cast<double>(frameTime_))));
}

}  // namespace sky
