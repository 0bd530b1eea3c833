// Drawing costs on the software GL of a machine without a GPU (Mesa llvmpipe): one frame of
// the fixture field at phone sizes, and the time from nothing to the first frame on screen
// against a bare SDL window whose GL context only clears and presents.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "BenchWindow.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/gl/FrameDrawer.h"
#include "backends/sdl/gl/GlRenderer.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "support/RenderFixture.h"

namespace sky {
namespace {

// The fixture, its renderer and labels in an open window.
struct Stage {
  World world;
  TextRasterizer text;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<FrameDrawer> drawer;  // draws every frame

  explicit Stage(const SdlWindow& window) {
    renderer = std::make_unique<GlRenderer>(window.drawableWidth(), window.drawableHeight(), window.samples());
    renderer->setTextSource(&text);
    world.events().setScreenSize(window.drawableWidth(), window.drawableHeight());
    RenderFixture::build(world);
    drawer = std::make_unique<FrameDrawer>(world, *renderer);
  }
};

// One frame of the fixture: the world's frame, drawing included, until the GPU is done.
void BM_FixtureFrame(benchmark::State& state) {
  auto window = openBenchWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state);
  if (!window) return;
  Stage stage(*window);
  stage.world.step(1.0f / 60.0f);  // textures and meshes made once, before timing
  glFinish();
  for (auto _ : state) {
    stage.world.step(1.0f / 60.0f);
    glFinish();
  }
  state.counters["meshes"] = stage.renderer->stats().meshes;
}
BENCHMARK(BM_FixtureFrame)->Args({540, 1080})->Args({1080, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

// From no window to the first fixture frame presented: window, context, shaders, fonts, world.
void BM_StartToFirstFrame(benchmark::State& state) {
  const bool fixture = state.range(0) == 1;
  for (auto _ : state) {
    auto window = openBenchWindow(540, 1080, state);
    if (!window) return;
    if (fixture) {
      Stage stage(*window);
      stage.world.step(1.0f / 60.0f);
      window->present();
      glFinish();
      state.PauseTiming();  // closing is not part of starting
    } else {
      glClearColor(0.5f, 0.8f, 0.9f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      window->present();
      glFinish();
      state.PauseTiming();
    }
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(1)->ArgName("fixture")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sky
