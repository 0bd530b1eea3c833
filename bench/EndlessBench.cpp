// Endless runs: making and proving one level (the 200 levels of two fixed seeds, each timed:
// the median and the worst), and a level's frame with a proof under way on a worker thread
// beside it, against the same frame without one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/scenes/Game.h"
#include "solver/GeneratedLevel.h"

namespace sky {
namespace {

void BM_GenerateAndProveOneLevel(benchmark::State& state) {
  std::vector<double> ms;
  int attempts = 0;
  double worstAt = 0;  // seed 11's levels are 1 to 100, seed 2027's 101 to 200
  for (auto _ : state) {
    ms.clear();
    attempts = 0;
    for (std::uint64_t seed : {11ull, 2027ull})
      for (int n = 1; n <= 100; ++n) {
        const auto began = std::chrono::steady_clock::now();
        const auto made = solver::makeProvenLevel(seed, n);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        if (ms.back() >= *std::max_element(ms.begin(), ms.end())) worstAt = static_cast<double>(ms.size());
        if (!made) state.SkipWithError("a level could not be made");
        attempts += made ? made->attempts : 0;
      }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["levels"] = static_cast<double>(ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
  state.counters["candidates"] = attempts;
  state.counters["worst_of_the_200"] = worstAt;
}
BENCHMARK(BM_GenerateAndProveOneLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

// Arg 1: a worker proves one endless level after another while the frames run.
void BM_LevelFrameWhileProving(benchmark::State& state) {
  WorldOptions options;
  options.seed = 1;
  World world(std::move(options));
  Game game(world);
  world.settings().setInt("LoadLevel", 30);
  world.settings().setInt("isStart", 1);
  game.bootIntoLevel();
  for (int i = 0; i < 10; ++i) world.step(1.0f / 60.0f);
  std::atomic<bool> stop{false};
  std::atomic<int> proven{0};
  std::thread worker;
  if (state.range(0) == 1)
    worker = std::thread([&] {
      for (int n = 1; !stop; n = n % 100 + 1)
        if (solver::makeProvenLevel(2027, n)) ++proven;
    });
  world.makeCurrent();
  for (auto _ : state) world.step(1.0f / 60.0f);
  stop = true;
  if (worker.joinable()) worker.join();
  state.counters["levels_proven_meanwhile"] = proven.load();
}
BENCHMARK(BM_LevelFrameWhileProving)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sky
