// Rasterising the level scene's labels as its first frame asks for them: a new text
// rasteriser each time that has made the start-up screen's labels first, as the program's
// has when the level scene comes.
#include <benchmark/benchmark.h>

#include <vector>

#include "backends/sdl/text/TextRasterizer.h"
#include "engine/core/World.h"
#include "engine/render/TextRequest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LabelRequest.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/scenes/Game.h"

namespace sky {
namespace {

// What the canvases of the active scene ask the text service for, at 540 x 1080.
std::vector<TextRequest> shownLabels(bool levelScene) {
  WorldOptions options;
  options.stringsDir = Game::assetsDir() / "i18n";
  World world(std::move(options));
  Game game(world);
  world.events().setScreenSize(540, 1080);
  if (levelScene)
    game.bootIntoLevel();
  else
    game.boot();
  world.step(1.0f / 60.0f);
  std::vector<TextRequest> requests;
  for (UiCanvas* canvas : world.events().canvases())
    for (const DrawItem& item : canvas->drawList())
      if (const auto* label = dynamic_cast<const Text*>(item.graphic); label && item.visible()) {
        TextRequest r = labelRequest(*label, item.rect);
        if (!r.text.empty()) requests.push_back(std::move(r));
      }
  return requests;
}

void BM_LevelLabelsFirstMade(benchmark::State& state) {
  const std::vector<TextRequest> startup = shownLabels(false), level = shownLabels(true);
  for (auto _ : state) {
    state.PauseTiming();
    {
      TextRasterizer text;
      for (const TextRequest& r : startup) text.text(r);
      state.ResumeTiming();
      for (const TextRequest& r : level) benchmark::DoNotOptimize(text.text(r));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["labels"] = static_cast<double>(level.size());
}
BENCHMARK(BM_LevelLabelsFirstMade)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sky
