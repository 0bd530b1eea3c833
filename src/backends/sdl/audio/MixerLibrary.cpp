/*
 * Loads the mixer library at run time and fills a table with pointers to its functions. load()
 * keeps the outcome of a single open(), so a failure is final too, and later calls report the same
 * error.
 */
#include "backends/sdl/audio/MixerLibrary.h"

#include <SDL.h>

#include <optional>

namespace sky {

namespace {

struct Loaded {
  std::optional<MixerLibrary> library;
  std::string error;
};

Loaded open() {
  Loaded result;
  void* object = SDL_LoadObject(SKYLANES_MIXER_LIBRARY);
  if (!object) {
    result.error = std::string("cannot load ") + SKYLANES_MIXER_LIBRARY + ": " + SDL_GetError();
    return result;
  }
  MixerLibrary library;
// For Volume this looks up "Mix_Volume" and stores it in library.Volume with that function's
// declared type. The first missing name leaves result.library empty, so callers get a complete
// table or none.
#define SKY_MIXER_LOAD(name)                                                                            \
  library.name = reinterpret_cast<decltype(&Mix_##name)>(SDL_LoadFunction(object, "Mix_" #name));     \
  if (!library.name) {                                                                                  \
    result.error = std::string(SKYLANES_MIXER_LIBRARY) + " has no Mix_" #name;                          \
    return result;                                                                                      \
  }
  SKY_MIXER_FUNCTIONS(SKY_MIXER_LOAD)
#undef SKY_MIXER_LOAD
  result.library = library;  // the object stays loaded: the mixer's threads run its code
  return result;
}

}  // namespace

const MixerLibrary* MixerLibrary::load(std::string& error) {
  static const Loaded loaded = open();
  if (!loaded.library) {
    error = loaded.error;
    return nullptr;
  }
  return &*loaded.library;
}

}  // namespace sky
