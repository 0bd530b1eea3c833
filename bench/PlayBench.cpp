// Play: one frame of planes in flight (logic, tweens, physics, no drawing),
// and one level-scene load from the request to the new scene awake and started.
#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/levels/LevelBuilder.h"
#include "game/play/PlaneMove.h"
#include "game/scenes/Game.h"

namespace sky {
namespace {

const char* kColours[] = {"Red", "Blue", "Green", "Yellow"};

// N planes on long zig-zag paths over a floor, flying for as long as the benchmark runs.
void BM_FrameOfPlanesFlying(benchmark::State& state) {
  const int planes = static_cast<int>(state.range(0));
  WorldOptions options;
  options.seed = 1;
  World world(std::move(options));
  GameObject& field = world.createObject("Field");
  for (int i = 0; i < planes; ++i) {
    const float x = 2.5f * static_cast<float>(i);  // apart, so nothing crashes
    GameObject& plane = buildPlane(field, LevelPlane{kColours[i % 4], {x, -20.0f}, 0.0f}, i % 18);
    plane.setActive(true);
    PlaneMove& move = *plane.getComponent<PlaneMove>();
    for (int k = 0; k < 8000; ++k)  // a zig-zag of 24 km: hours of flight at 7 units a second
      move.paintPos.push_back({x + (k % 2 == 0 ? 0.0f : 0.8f), 1.5f, -20.0f + 3.0f * static_cast<float>(k)});
  }
  world.step(1.0f / 60);  // starts
  for (GameObject* plane : field.children()) plane->getComponent<PlaneMove>()->Move();
  HeadlessRunner(world, 60).runFrames(10);
  for (auto _ : state) world.step(1.0f / 60);
  for (GameObject* plane : field.children())
    if (plane->getComponent<PlaneMove>()->isPlaneDone) state.SkipWithError("a plane reached the end of its path");
  state.SetItemsProcessed(state.iterations() * planes);
}
// A fixed count keeps every plane in the air for the whole run (under an hour of flight).
BENCHMARK(BM_FrameOfPlanesFlying)->Arg(4)->Arg(40)->Iterations(40000)->Unit(benchmark::kMicrosecond);

// Loading the level scene again with level `n`: destroy the old one, build, wake, start.
void BM_LevelSceneLoad(benchmark::State& state) {
  WorldOptions options;
  options.seed = 1;
  World world(std::move(options));
  Game game(world);
  world.settings().setInt("LoadLevel", static_cast<int>(state.range(0)));
  world.settings().setInt("isStart", 1);
  game.bootIntoLevel();
  world.step(1.0f / 60);
  for (auto _ : state) {
    world.loadSceneNow(1);
    world.step(0.0f);  // the new scene's start steps
  }
}
BENCHMARK(BM_LevelSceneLoad)->Arg(12)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sky
