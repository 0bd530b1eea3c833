// The window back end's tests: SDL's offscreen video and dummy audio unless the
// caller chose others, so they run with no display and no sound card.
#include <gtest/gtest.h>

#include <cstdlib>

// Sanitizer builds only: Mesa's GL driver, fontconfig and SDL keep caches for the life of the
// process, which the leak checker would report as leaks at exit (the program does the same).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
