// Thousands of level loads in one process, playing a little of each: the memory in use
// stays flat (it is measured, never the time).
#include "game/support/GameFixture.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "engine/device/Log.h"
#include "game/play/Canvas.h"

// Under the address sanitizer malloc's own figures are not kept; the sanitizer's are.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace sky {
namespace {

std::size_t bytesInUse() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  return mallinfo2().uordblks;
}

struct LoadSoak : testing::GameFixture {
  // One round: a level, a few frames of it, a win, and on to the next level's load.
  void round() {
    Canvas::canvasInhere->Victory();
    Canvas::canvasInhere->GiftNextLevel();
    run.runFrames(3);
    world.log().clearLines();  // the test log and the test sound back end keep what they saw
    audio.clearEvents();
  }
};

TEST_F(LoadSoak, MemoryStaysFlatOverThousandsOfLoads) {
  playLevel(1);
  for (int i = 0; i < 100; ++i) round();  // the levels built, caches filled
  // Containers grow by doubling, so one sample can jump; a leak shows as the highest figure
  // of the second half of the run standing above the highest of the first.
  // Fewer under the sanitizers, where a load is some twenty times slower.
  const int kLoads = __sanitizer_get_current_allocated_bytes ? 800 : 3000, kEvery = 50;
  std::size_t firstHalf = 0, secondHalf = 0;
  for (int i = 1; i <= kLoads; ++i) {
    round();
    if (i % kEvery != 0) continue;
    std::size_t& highest = i <= kLoads / 2 ? firstHalf : secondHalf;
    highest = std::max(highest, bytesInUse());
  }
  const double perLoad = (static_cast<double>(secondHalf) - static_cast<double>(firstHalf)) / (kLoads / 2);
  std::printf("memory in use: at most %zu bytes in the first %d loads, %zu in the next (%.1f bytes a load)\n",
              firstHalf, kLoads / 2, secondHalf, perLoad);
  EXPECT_LT(perLoad, 32.0);
}

}  // namespace
}  // namespace sky
