// Opening the skin shop on level 1, drawn on the software GL of a machine without a GPU: the
// frame in which "SkinPanel/Plane" is shown and its 18 slots first enter the draw list, next to
// an ordinary frame of the same level without the shop, both in one run.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/gl/FrameDrawer.h"
#include "backends/sdl/gl/GlDrawRecorder.h"
#include "backends/sdl/gl/GlRenderer.h"
#include "backends/sdl/pictures/PictureLibrary.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/look/Icons.h"
#include "game/look/SkinLook.h"
#include "game/play/Canvas.h"
#include "game/scenes/Game.h"

namespace sky {
namespace {

// Level 1 with its home panel passed, drawn with the game's own pictures and labels.
struct Level {
  World world;
  Game game{world};
  PictureLibrary pictures{skinLooks(), gameIcons()};
  TextRasterizer text;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<FrameDrawer> drawer;  // draws every frame

  explicit Level(const SdlWindow& window, bool prepared = true) {
    renderer = std::make_unique<GlRenderer>(window.drawableWidth(), window.drawableHeight(), window.samples());
    renderer->setPictureSource(&pictures);
    renderer->setTextSource(&text);
    world.events().setScreenSize(window.drawableWidth(), window.drawableHeight());
    world.settings().setInt("isStart", 1);
    game.bootIntoLevel();
    if (Camera* camera = Camera::main(world)) camera->setScreenSize(window.drawableWidth(), window.drawableHeight());
    drawer = std::make_unique<FrameDrawer>(world, *renderer);
    for (int i = 0; i < 3; ++i) frame();  // the level's own textures and meshes, once
    if (prepared) {  // as the program does in its first second: pictures made, textures warmed
      for (const auto& n : pictures.names()) pictures.picture(n);
      renderer->warmPictures(pictures.names());
      for (std::size_t i = 0; i < pictures.names().size(); ++i) frame();
    }
  }
  void frame() {
    world.step(1.0f / 60.0f);
    glFinish();
  }
};

// An ordinary frame of level 1 in the program's kind of window, each one drawn to its end
// (glFinish) before its clock stops; `median_ms` is the median frame, which a few frames
// slowed by other work on the machine do not move.
void BM_LevelFrame(benchmark::State& state) {
  auto window = openBenchWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state);
  if (!window) return;
  Level level(*window);
  for (int i = 0; i < 20; ++i) level.frame();  // past the first uses of each state
  // submit_ms: the median time until the frame is handed to GL (the game's step and its
  // drawing calls, before glFinish); cpu_ms: the process's CPU time a frame, GL's threads too.
  std::vector<double> frames, submits;
  timespec cpuStart{}, cpuEnd{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    level.world.step(1.0f / 60.0f);
    submits.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    glFinish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frames.push_back(seconds);
  }
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  std::sort(submits.begin(), submits.end());
  state.counters["median_ms"] = 1000.0 * frames[frames.size() / 2];
  state.counters["submit_ms"] = 1000.0 * submits[submits.size() / 2];
  state.counters["cpu_ms"] = (1e3 * static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) +
                              1e-6 * static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec)) /
                             static_cast<double>(frames.size());
}
BENCHMARK(BM_LevelFrame)->Args({540, 1080})->Args({720, 1280})->Args({1080, 2160})->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// Records the draw list of the frame BM_LevelFrame times first (after its 20 untimed frames)
// into the file SKYLANES_DRAW_LIST names, for bench/bare/BareReplay.cpp to draw again;
// sky_first:1 draws it with the sky first under the whole field, as the renderer once did.
void BM_LevelFrameDrawList(benchmark::State& state) {
  const char* file = std::getenv("SKYLANES_DRAW_LIST");
  if (!file || !*file) {
    state.SkipWithError("set SKYLANES_DRAW_LIST to the file to write");
    return;
  }
  auto window = openBenchWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state);
  if (!window) return;
  Level level(*window);
  level.renderer->setSkyUnderEverything(state.range(2) == 1);
  for (int i = 0; i < 20; ++i) level.frame();
  GlDrawRecorder recorder;
  std::string error;
  for (auto _ : state) {
    if (!recorder.start(error)) break;
    level.frame();
    if (!recorder.stop(window->drawableWidth(), window->drawableHeight(), error)) break;
    if (!recorder.write(file, error)) break;
  }
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const GlDrawRecorder::Summary s = recorder.summary();
  state.counters["draws"] = s.draws;
  state.counters["triangles"] = static_cast<double>(s.triangles);
  state.counters["textures"] = s.textures;
  state.counters["clears"] = s.clears;
}
BENCHMARK(BM_LevelFrameDrawList)
    ->ArgNames({"", "", "sky_first"})
    ->Args({360, 640, 0})->Args({360, 640, 1})->Args({540, 1080, 0})->Args({540, 1080, 1})
    ->Args({720, 1280, 0})->Args({720, 1280, 1})->Args({1080, 2160, 0})->Args({1080, 2160, 1})
    ->Iterations(1);

// The same frame at the browser benchmark's size (bench/web/web-bench.js runs both side by side).
void BM_LevelFrameAt(benchmark::State& state) {
  auto window = openBenchWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state);
  if (!window) return;
  Level level(*window);
  for (auto _ : state) level.frame();
}
BENCHMARK(BM_LevelFrameAt)->Args({720, 1280})->Unit(benchmark::kMillisecond)->UseRealTime();

// Every iteration opens the shop (timed: the frame that shows it) and closes it (not timed).
// range(0) 1: the shop was opened once before timing; 0: a fresh level per iteration, so the
// first opening of a run is what is measured, after the program's first second (its pictures
// and their textures made ahead); 2: the same before any of that (the shop opened at once).
void BM_ShopOpeningFrame(benchmark::State& state) {
  auto window = openBenchWindow(540, 1080, state);
  if (!window) return;
  const bool warm = state.range(0) == 1;
  const bool prepared = state.range(0) != 2;
  std::unique_ptr<Level> level = std::make_unique<Level>(*window, prepared);
  if (warm) {
    Canvas::canvasInhere->Shop();
    level->frame();
    Canvas::canvasInhere->CloseShop();
    level->frame();
  }
  for (auto _ : state) {
    Canvas::canvasInhere->Shop();
    level->frame();
    state.PauseTiming();
    Canvas::canvasInhere->CloseShop();
    level->frame();
    if (!warm) level = std::make_unique<Level>(*window, prepared);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopOpeningFrame)->Arg(1)->ArgName("warm")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShopOpeningFrame)->Arg(0)->Arg(2)->ArgName("warm")->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sky
