// The game's sounds, made in memory from oscillators and noise: the five
// effects, the engine drone and the music. Same output on every run.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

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
  // The same, made once per program and shared (clips never change): every
  // world and test of a run can use it without paying for the synthesis again.
  static Clip shared(std::string_view name);
  static const std::vector<std::string_view>& names();
};

}  // namespace sky
