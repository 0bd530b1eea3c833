// A hidden window for drawing benchmarks on the machine's GL: SDL's offscreen driver when
// there is no display, no vsync so frames go as fast as they are drawn.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/sdl/SdlWindow.h"

namespace sky {

// `samples` 0: no multisampled window, so the renderer smooths edges in a buffer of its own.
inline std::unique_ptr<SdlWindow> openBenchWindow(int width, int height, benchmark::State& state, int samples = 4) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SdlWindow::Settings s;
  s.width = width;
  s.height = height;
  s.visible = false;
  s.vsync = false;
  s.msaaSamples = samples;
  std::string error;
  auto window = SdlWindow::open(s, error);
  if (!window) state.SkipWithError(error.c_str());
  return window;
}

}  // namespace sky
