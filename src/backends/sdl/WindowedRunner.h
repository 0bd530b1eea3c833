// The windowed program's frame loop: opens the window, plugs the mouse or touch into a world,
// steps it at a fixed 60 steps a second and draws its latest state each display frame.
#pragma once

#include <memory>
#include <string>

#include "backends/sdl/WindowOptions.h"

namespace sky {

class World;
class SdlWindow;

struct WindowedResult {
  int exitCode = 0;
  std::string error;  // one line for the user when the window could not run (no display, no GL)
};

// Opens the window `options` describe (size, full screen, vsync, multisampling); nullptr and
// a one-line `error` for the user when there is no display or no GL 3.3.
std::unique_ptr<SdlWindow> openWindow(const WindowOptions& options, std::string& error);

// Runs `world` in `window` until it is closed, Esc quits, or `options.seconds` have passed.
// Nothing of the world is changed afterwards but what its steps did.
WindowedResult runWindowed(World& world, SdlWindow& window, const WindowOptions& options);
// The same in a window it opens first.
WindowedResult runWindowed(World& world, const WindowOptions& options);

}  // namespace sky
