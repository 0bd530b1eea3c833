// Making the game's seven clips: the synthesis as the game runs it (phasors and series),
// the plain one it replaced (a sine call per sample and partial, in double precision), and
// reading them back from the files a window keeps them in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/audio/ClipCache.h"
#include "engine/audio/ClipSynth.h"
#include "game/look/SoundBank.h"
#include "game/look/reference/ReferenceSynth.h"

namespace sky {
namespace {

void BM_SynthesiseEveryClip(benchmark::State& state) {
  const bool plain = state.range(0) == 1;
  for (auto _ : state)
    for (std::string_view name : SoundBank::synth().names())
      benchmark::DoNotOptimize(plain ? reference::ReferenceSynth::byName(name) : SoundBank::synth().byName(name));
}
BENCHMARK(BM_SynthesiseEveryClip)->Arg(0)->Arg(1)->ArgName("plain")->Unit(benchmark::kMillisecond);

void BM_ReadEveryKeptClip(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("skylanes-clips-" + std::to_string(getpid()));
  const ClipCache cache(folder);
  for (std::string_view name : SoundBank::synth().names()) {
    const auto clip = SoundBank::synth().byName(name);
    cache.store(name, SoundBank::synth().recipeKey(name), clip->channels(), clip->samples());
  }
  for (auto _ : state)
    for (std::string_view name : SoundBank::synth().names()) {
      const auto shape = SoundBank::synth().shared(name);
      benchmark::DoNotOptimize(cache.load(name, SoundBank::synth().recipeKey(name), shape->channels(), shape->frames()));
    }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadEveryKeptClip)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sky

namespace sky {
namespace {

// What the window's mixer is handed when a clip is first played: the clip as a 16-bit WAV.
void BM_MusicToWav(benchmark::State& state) {
  const auto music = SoundBank::synth().shared("music");
  music->samples();
  for (auto _ : state) benchmark::DoNotOptimize(music->toWav());
}
BENCHMARK(BM_MusicToWav)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sky
