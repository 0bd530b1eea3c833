// Makes clips by name from the recipes it is handed (the game keeps its own): afresh, or
// one per program and shared, made on first use and kept in the cache folder between runs.
// A recipe writes its samples with the synthesis parts (SynthTrack, SynthParts, Timbre);
// the same recipe gives the same samples on every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Timbre.h"

namespace sky {

// What a clip is: its name, length, channels and how its samples are made (exactly
// frames × channels of them).
struct ClipRecipe {
  std::string_view name;
  double seconds;
  int channels;
  std::vector<float> (*make)();
};

class ClipSynth {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  // `recipes` (kept, not copied: they live as long as the program) and the instruments
  // they play, whose numbers go into every recipe's key.
  ClipSynth(std::span<const ClipRecipe> recipes, std::vector<const synth::Timbre*> instruments);

  // The clip of that name, made afresh, or nullptr.
  Clip byName(std::string_view name) const;
  // The same, one per synthesiser and shared (clips never change): its samples are
  // synthesised, or read from the cache folder, only when something asks for them, so a run
  // that plays nothing (headless) pays nothing. Its length is known at once.
  Clip shared(std::string_view name) const;
  const std::vector<std::string_view>& names() const { return names_; }

  // Where shared clips are kept between runs (ClipCache); empty, the default, keeps none.
  static void setCacheFolder(std::filesystem::path folder);
  // What a kept clip is filed under: a hash of what its synthesis depends on (its name,
  // length, channels, the instruments' numbers and a version of the code); 0 for no clip.
  std::uint64_t recipeKey(std::string_view name) const;
  // Makes the samples of every shared clip and their WAVs (what a mixer is handed) now; for
  // a thread of its own, so the first play finds them made.
  void prepareShared() const;

 private:
  const ClipRecipe* recipeOf(std::string_view name) const;

  std::span<const ClipRecipe> recipes_;
  std::vector<const synth::Timbre*> instruments_;
  std::vector<std::string_view> names_;
  std::map<std::string_view, Clip> shared_;
};

}  // namespace sky
