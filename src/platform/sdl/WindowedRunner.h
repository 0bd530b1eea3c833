// The windowed program's frame loop: opens the window, plugs the mouse or touch and the GL
// renderer into a world, and steps it at the display's pace until it is closed.
#pragma once

#include <string>

#include "platform/sdl/WindowOptions.h"

namespace sky {

class World;

struct WindowedResult {
  int exitCode = 0;
  std::string error;  // one line for the user when the window could not run (no display, no GL)
};

// Runs `world` in a window until it is closed, Esc quits, or `options.seconds` have passed.
// Nothing of the world is changed afterwards but its pointer source and the renderer's removal.
WindowedResult runWindowed(World& world, const WindowOptions& options);

}  // namespace sky
