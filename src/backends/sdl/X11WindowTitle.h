// An SDL window's title on X11, written into both name properties so that every window
// manager and tool reads it right: UTF-8 in _NET_WM_NAME, and WM_NAME as Latin-1 where the
// title fits it, else as UTF-8. (SDL 2 leaves _NET_WM_NAME as it was when the C library's
// locale cannot convert the title, and stores UTF-8 bytes in WM_NAME as if they were Latin-1.)
#pragma once

#include <string>

struct SDL_Window;

namespace sky {

// Nothing happens for a window of another video driver (Wayland, offscreen).
void writeX11WindowTitle(SDL_Window* window, const std::string& title);

// `title` (UTF-8) in Latin-1 into `latin1`, when each of its characters has a Latin-1 byte;
// false otherwise (also for invalid UTF-8), with `latin1` left empty.
bool toLatin1(const std::string& title, std::string& latin1);

}  // namespace sky
