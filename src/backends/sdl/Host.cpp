/*
 * Desktop versions of the host hooks, where only the screen check does any work.
 */
#include "backends/sdl/Host.h"

#include <cstdlib>

namespace sky::host {

bool hasScreen() {
  // A variable set to an empty string counts as unset.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

bool makesGameBesideWindow() { return true; }

void keepStores(Stores&) {}

void settleSaves() {}

void offerFile(const std::filesystem::path&) {}

void publishInterface(std::function<std::string()>) {}

}  // namespace sky::host
