// Recordings as a hand-edited or hostile file may hold them: any header lines are read
// without a crash; what is accepted passes the checks of the matching command-line options
// (a finite physics phase within one step, a fill from 0 to 1, a window the program could
// open), and a game set up from it takes a frame without undefined behaviour (such as a
// float-to-int overflow of the screen size).
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/World.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/Game.h"
#include "game/scenes/Replay.h"
#include "game/scenes/RunOptions.h"
#include "game/scenes/ScreenSync.h"

namespace {

// One game in its level scene for the whole run: a fresh one per input would be a hundred
// times slower, and what an input sets is what is fuzzed.
sky::World& game() {
  static sky::World* world = [] {
    sky::WorldOptions options;
    options.seed = 1;
    auto* w = new sky::World(std::move(options));
    static sky::Game g(*w);
    w->events().setScreenSize(540, 1080);
    g.bootIntoLevel();
    w->step(1.0f / 60.0f);
    return w;
  }();
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  sky::ReplaySetup setup;
  const std::string fault = sky::readReplaySetup(sky::TouchScript::headersOf(text), setup);
  if (!fault.empty()) {
    FUZZ_CHECK(fault.size() < 600);
    FUZZ_CHECK(fault.rfind("touch script line ", 0) == 0);  // it names the line
    return 0;
  }
  if (setup.width || setup.height) {
    FUZZ_CHECK(setup.width && setup.height);
    FUZZ_CHECK(*setup.width >= 1 && *setup.width <= sky::kLargestWindowSide);
    FUZZ_CHECK(*setup.height >= 1 && *setup.height <= sky::kLargestWindowSide);
  }
  if (setup.adFill) FUZZ_CHECK(std::isfinite(*setup.adFill) && *setup.adFill >= 0.0f && *setup.adFill <= 1.0f);
  if (setup.physicsPhase) FUZZ_CHECK(std::isfinite(*setup.physicsPhase) && *setup.physicsPhase >= 0.0 && *setup.physicsPhase <= 0.02);

  sky::World& world = game();
  world.makeCurrent();
  world.events().setScreenSize(setup.width.value_or(540), setup.height.value_or(1080));
  sky::applyReplaySetup(world, setup);
  sky::ScreenSync::apply(world);
  world.step(1.0f / 60.0f);
  const sky::TouchScript script = sky::TouchScript::parse(text, static_cast<float>(setup.height.value_or(1080)));
  if (!script.ok()) FUZZ_CHECK(script.error().size() < 600);
  return 0;
}
