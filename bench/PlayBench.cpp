// Play: one frame of planes in flight (logic, tweens, physics, no drawing), alone and over a
// whole level, and one level-scene load from the request to the new scene awake and started.
#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/levels/LevelBuilder.h"
#include "game/levels/LevelData.h"
#include "game/play/PlaneMove.h"
#include "game/play/PlaneTrigger.h"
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
BENCHMARK(BM_FrameOfPlanesFlying)->Arg(4)->Arg(40)->Arg(400)->Iterations(40000)->Unit(benchmark::kMicrosecond);

// The same planes over a whole level: a floor, four strips, twenty pillars and ten coins
// (off the planes' way), one physics step a frame (50 frames a second). The planes fly in
// pairs whose zig-zags cross each other's, the second half a segment behind, so their
// finger spheres keep touching; the first pair is put nose to nose before the first
// measured frame, which crashes them (and slows the game for two seconds, as a crash does).
void BM_FrameOfACrowdedLevel(benchmark::State& state) {
  const int planes = static_cast<int>(state.range(0));
  WorldOptions options;
  options.seed = 1;
  World world(std::move(options));
  LevelData level;
  level.fieldSize = {5.0f * static_cast<float>(planes / 2 + 1), 60.0f};
  const float left = -0.5f * level.fieldSize.x + 2.0f;
  for (int i = 0; i < 4; ++i) level.tarmacs.push_back({kColours[i], {left + 3.0f * static_cast<float>(i), -26.0f}});
  for (int i = 0; i < 20; ++i) level.pillars.push_back({{left + 2.0f * static_cast<float>(i % 10), -22.0f - 2.0f * static_cast<float>(i / 10)}});
  for (int i = 0; i < 10; ++i) level.coins.push_back({{left + 2.0f * static_cast<float>(i), -28.0f}});
  GameObject& root = world.createObject("Level");
  buildLevel(root, level);
  GameObject& field = world.createObject("Field");
  constexpr float kSegment = 3.0f, kSwing = 1.6f, kBehind = 2.4f;
  for (int i = 0; i < planes; ++i) {
    const float lane = left + 5.0f * static_cast<float>(i / 2);
    const int phase = i % 2;
    const float start = -20.0f - (phase == 1 ? kBehind : 0.0f);
    GameObject& plane = buildPlane(field, LevelPlane{kColours[i % 4], {lane, start}, 0.0f}, i % 18);
    plane.setActive(true);
    PlaneMove& move = *plane.getComponent<PlaneMove>();
    for (int k = 0; k < 8000; ++k)
      move.paintPos.push_back({lane + ((k + phase) % 2 == 0 ? 0.0f : kSwing), 1.5f, start + kSegment * static_cast<float>(k)});
  }
  world.step(0.02f);  // starts
  for (GameObject* plane : field.children()) plane->getComponent<PlaneMove>()->Move();
  HeadlessRunner(world, 50).runFrames(10);
  auto dead = [&] {
    int n = 0;
    for (GameObject* plane : field.children())
      if (const auto* t = plane->getComponent<PlaneTrigger>(); t && t->isDead) ++n;
    return n;
  };
  if (dead() != 0) state.SkipWithError("planes crashed before the measured frames");
  GameObject* first = field.children()[0];
  GameObject* second = field.children()[1];
  second->transform().setPosition(first->transform().position() + Vec3(0.0f, 0.0f, 0.5f));
  for (auto _ : state) world.step(0.02f);
  const int crashed = dead();
  if (crashed != 2) state.SkipWithError("not exactly the first pair crashed");
  for (GameObject* plane : field.children())
    if (plane->getComponent<PlaneMove>()->isPlaneDone) state.SkipWithError("a plane reached the end of its path");
  state.counters["crashed"] = crashed;
  state.SetItemsProcessed(state.iterations() * planes);
}
BENCHMARK(BM_FrameOfACrowdedLevel)->Arg(4)->Arg(40)->Arg(400)->Iterations(20000)->Unit(benchmark::kMicrosecond);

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
