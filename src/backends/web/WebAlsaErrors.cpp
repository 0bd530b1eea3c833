// A page has no ALSA: the browser's Web Audio plays the mixer's sound, and prints nothing.
#include "backends/sdl/audio/AlsaErrors.h"

namespace sky {

bool routeAlsaErrors(std::function<void(const std::string&)>) { return false; }

}  // namespace sky
