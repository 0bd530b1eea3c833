// SDL2_mixer in the page: linked into the program (a page loads no libraries at run time),
// so its functions are simply the linked ones.
#include "backends/sdl/audio/MixerLibrary.h"

namespace sky {

const MixerLibrary* MixerLibrary::load(std::string&) {
  static const MixerLibrary library = [] {
    MixerLibrary linked;
#define SKY_MIXER_LINK(name) linked.name = &Mix_##name;
    SKY_MIXER_FUNCTIONS(SKY_MIXER_LINK)
#undef SKY_MIXER_LINK
    return linked;
  }();
  return &library;
}

}  // namespace sky
