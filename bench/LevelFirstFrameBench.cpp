// The hitch when the start-up screen gives way to the first level: the frame that loads the
// level scene and draws it for the first time, against the median of the level's next frames,
// in a new window each time (software GL makes its shader variants per context), as the
// program runs it: the start-up screen drawn first, its pictures made ahead, kept shader
// programs loaded from a data folder.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "BenchWindow.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/gl/GlRenderer.h"
#include "backends/sdl/pictures/PictureLibrary.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfacePrefetch.h"
#include "game/look/Icons.h"
#include "game/look/SkinLook.h"
#include "game/scenes/Game.h"

namespace sky {
namespace {

constexpr int kSteadyFrames = 40;

void BM_LevelSceneFirstFrame(benchmark::State& state) {
  const std::filesystem::path programs =
      std::filesystem::temp_directory_path() / ("skylanes-first-frame-" + std::to_string(getpid()));
  double steadySum = 0.0, ratioSum = 0.0, startWorstSum = 0.0, madeHereSum = 0.0;
  for (auto _ : state) {
    auto window = openBenchWindow(540, 1080, state);
    if (!window) break;
    WorldOptions options;
    options.stringsDir = Game::assetsDir() / "i18n";  // the texts the player reads, not their keys
    World world(std::move(options));
    Game game(world);
    PictureLibrary pictures{skinLooks(), gameIcons()};
    TextRasterizer text;
    world.events().setScreenSize(window->drawableWidth(), window->drawableHeight());
    game.boot();
    prefetchInterface(world, &pictures, &text);
    GlRenderer renderer(window->drawableWidth(), window->drawableHeight(), window->samples(), programs);
    renderer.setPictureSource(&pictures);
    renderer.setTextSource(&text);
    renderer.warmPictures(pictures.names());
    const int startScene = world.activeSceneIndex();
    // One frame as the windowed runner makes it: a step (one more after a scene load, so
    // the new scene's start steps run), the drawing, and the wait for the GL to finish.
    auto frame = [&] {
      const auto t0 = std::chrono::steady_clock::now();
      world.step(1.0f / 60.0f);
      if (world.sceneLoadedThisFrame()) {
        renderer.prefetchLabels(world);
        world.step(1.0f / 60.0f);
      }
      if (Camera* camera = Camera::main(world)) camera->setScreenSize(window->drawableWidth(), window->drawableHeight());
      renderer.draw(world);
      window->present();
      glFinish();
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    frame();
    pictures.prefetchInBackground(pictures.names());  // as after the program's first frame
    // The start-up screen's frames after its first (the slowest says whether making things
    // ahead stalls it), up to the one that loads and draws the level.
    double first = 0.0, startWorst = 0.0;
    std::size_t madeHere = 0;
    for (int i = 0; i < 600 && world.activeSceneIndex() == startScene; ++i) {
      madeHere = text.made().here;
      first = frame();
      if (world.activeSceneIndex() == startScene) startWorst = std::max(startWorst, first);
    }
    if (world.activeSceneIndex() == startScene) {
      state.SkipWithError("the level scene never came");
      break;
    }
    madeHereSum += static_cast<double>(text.made().here - madeHere);
    std::vector<double> steady;
    for (int i = 0; i < kSteadyFrames; ++i) steady.push_back(frame());
    std::nth_element(steady.begin(), steady.begin() + kSteadyFrames / 2, steady.end());
    const double median = steady[kSteadyFrames / 2];
    state.SetIterationTime(first);
    steadySum += median;
    startWorstSum += startWorst;
    ratioSum += first / median;
  }
  const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["steady_ms"] = 1000.0 * steadySum / n;
  state.counters["first_over_steady"] = ratioSum / n;
  state.counters["startup_worst_ms"] = 1000.0 * startWorstSum / n;
  state.counters["labels_made_in_first_frame"] = madeHereSum / n;  // on the drawing thread
  std::filesystem::remove_all(programs);
}
BENCHMARK(BM_LevelSceneFirstFrame)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sky
