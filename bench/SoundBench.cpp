// Making the game's seven clips: the synthesis as the game runs it (phasors and series),
// the plain one it replaced (a sine call per sample and partial, in double precision), and
// reading them back from the files a window keeps them in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/audio/ClipCache.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/reference/ReferenceSynth.h"

namespace sky {
namespace {

void BM_SynthesiseEveryClip(benchmark::State& state) {
  const bool plain = state.range(0) == 1;
  for (auto _ : state)
    for (std::string_view name : ClipSynth::names())
      benchmark::DoNotOptimize(plain ? reference::ReferenceSynth::byName(name) : ClipSynth::byName(name));
}
BENCHMARK(BM_SynthesiseEveryClip)->Arg(0)->Arg(1)->ArgName("plain")->Unit(benchmark::kMillisecond);

void BM_ReadEveryKeptClip(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("skylanes-clips-" + std::to_string(getpid()));
  const ClipCache cache(folder);
  for (std::string_view name : ClipSynth::names()) {
    const auto clip = ClipSynth::byName(name);
    cache.store(name, ClipSynth::recipeKey(name), clip->channels(), clip->samples());
  }
  for (auto _ : state)
    for (std::string_view name : ClipSynth::names()) {
      const auto shape = ClipSynth::shared(name);
      benchmark::DoNotOptimize(cache.load(name, ClipSynth::recipeKey(name), shape->channels(), shape->frames()));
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
  const auto music = ClipSynth::shared("music");
  music->samples();
  for (auto _ : state) benchmark::DoNotOptimize(music->toWav());
}
BENCHMARK(BM_MusicToWav)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sky
