// SDL2_mixer, loaded when the sound device first opens rather than with the program: the
// codec libraries it brings along (FluidSynth, JACK, FLAC, Opus, …) take about ten
// milliseconds to load, which would otherwise all come before the window opens.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace sky {

#define SKY_MIXER_FUNCTIONS(X)                                                                       \
  X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(Volume) X(PlayChannel) X(HaltChannel) X(Pause)    \
  X(Resume) X(Playing) X(Paused) X(LoadWAV_RW) X(FreeChunk) X(LoadMUS_RW) X(FreeMusic) X(PlayMusic) \
  X(HaltMusic) X(PauseMusic) X(ResumeMusic) X(VolumeMusic) X(PlayingMusic) X(PausedMusic)

struct MixerLibrary {
#define SKY_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
  SKY_MIXER_FUNCTIONS(SKY_MIXER_POINTER)
#undef SKY_MIXER_POINTER

  // The library's functions, loaded at the first call and kept for the life of the process;
  // nullptr, with the reason in `error`, when the library or one of them is missing.
  static const MixerLibrary* load(std::string& error);
};

}  // namespace sky
