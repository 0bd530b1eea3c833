// The solver: every shipped level proven on the real game, on one core. The target is the
// whole set proven in under 1% of the time a player needs to fly the winning plans; the
// counter `of_one_percent` is that share (below 1 meets it).
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/levels/LevelFile.h"
#include "game/scenes/Game.h"
#include "solver/Solver.h"

namespace sky {
namespace {

void BM_ProveShippedLevels(benchmark::State& state) {
  const std::filesystem::path dir = Game::assetsDir() / "levels";
  std::vector<std::pair<int, LevelData>> levels;
  for (int n : levelNumbersIn(dir))
    if (auto p = loadLevelFile(dir, n); p.level) levels.emplace_back(n, *p.level);
  double flight = 0.0, spent = 0.0;
  long effort = 0;
  int won = 0;
  for (auto _ : state) {
    flight = 0.0;
    effort = 0;
    won = 0;
    const auto began = std::chrono::steady_clock::now();
    for (const auto& [n, level] : levels) {
      solver::SolverOptions options;
      options.pace = state.range(0) == 1 ? solver::Pace::Human : solver::Pace::Machine;
      const solver::LevelProof proof = solver::proveLevel(level, n, options);
      flight += proof.flightSeconds;
      effort += proof.effort;
      won += proof.won ? 1 : 0;
    }
    spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  }
  if (won != static_cast<int>(levels.size())) state.SkipWithError("a level was not proven");
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["flight_s"] = flight;
  state.counters["effort"] = static_cast<double>(effort);
  state.counters["of_one_percent"] = flight > 0.0 ? spent / (0.01 * flight) : 0.0;
}
// /0 at the machine's pace, /1 at a person's.
BENCHMARK(BM_ProveShippedLevels)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sky
