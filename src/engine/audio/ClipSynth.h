// The game's sounds, made in memory from oscillators and noise: the five
// effects, the engine drone and the music. Same output on every run. Oscillators are
// phasors turned sample by sample, not a sine call per sample and partial.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sky {

class ClipSynth {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  // One-shot effects, mono.
  static Clip explosion();  // "explosion": a noise burst over a low thump, 1.2 s
  static Clip coin();       // "coin": a bright two-note chime, 0.25 s
  static Clip bestGift();   // "bestGift": a rising sparkling arpeggio, 1 s
  static Clip victory();    // "victory": a short major fanfare, 1.5 s
  static Clip failure();    // "failure": a falling minor motif, 1.2 s
  // Loops: their last sample runs on into their first.
  static Clip engineLoop();  // "engineLoop": a propeller drone, 2 s, mono
  static Clip music();       // "music": eight bars of calm chords and tune, about 23 s, stereo

  // The clip of that name, made afresh, or nullptr.
  static Clip byName(std::string_view name);
  // The same, one per program and shared (clips never change), made on first use: its
  // samples are synthesised, or read from the cache folder, only when something asks for
  // them, so a run that plays nothing (headless) pays nothing. Its length is known at once.
  static Clip shared(std::string_view name);
  static const std::vector<std::string_view>& names();

  // Where shared clips are kept between runs (ClipCache); empty, the default, keeps none.
  static void setCacheFolder(std::filesystem::path folder);
  // What a kept clip is filed under: a hash of what its synthesis depends on (its name,
  // length, channels, the instruments' numbers and a version of the code); 0 for no clip.
  static std::uint64_t recipeKey(std::string_view name);
  // Makes the samples of every shared clip and their WAVs (what a mixer is handed) now; for
  // a thread of its own, so the first play finds them made.
  static void prepareShared();
};

}  // namespace sky
