#include "backends/sdl/FramePacing.h"

#include <SDL.h>

namespace sky {

// Sleeps most of the time left, spins the last bit.
void waitForNextFrame(std::uint64_t deadline, std::uint64_t frequency) {
  for (;;) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= deadline) return;
    const double left = static_cast<double>(deadline - now) / static_cast<double>(frequency);
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.0015) * 1000.0));
  }
}

}  // namespace sky
