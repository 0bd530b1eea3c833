// The windowed program's back end: an SDL2 window with an OpenGL context.
#pragma once

namespace sky {

// True when SDL can open a video device here (a display, Xvfb, or the offscreen driver).
bool sdlVideoAvailable();

}  // namespace sky
