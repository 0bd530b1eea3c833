// The page's title: SDL writes a window's title into the document's, which is all a tab shows.
#include "backends/sdl/X11WindowTitle.h"

namespace sky {

void writeX11WindowTitle(SDL_Window*, const std::string&) {}

}  // namespace sky
