/*
 * Probes for a video device by starting SDL's video subsystem and releasing it; SDL counts these
 * calls, so an open window keeps its own hold.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

namespace sky {

bool sdlVideoAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

}  // namespace sky
