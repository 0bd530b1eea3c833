// The Skylanes program: the game in a window, or headless for tests and scripts.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>

#include "content/DemoScene.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/store/DataDir.h"

namespace {

struct Options {
  bool headless = false;
  double seconds = 3.0;
  float fps = 60.0f;
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
};

int runHeadlessDemo(const Options& o) {
  sky::WorldOptions wo;
  const auto dir = sky::resolveDataDir(o.dataDir ? std::optional<std::filesystem::path>(*o.dataDir) : std::nullopt);
  wo.log = sky::Log::create(dir);
  wo.dataDir = dir;
  wo.seed = o.seed;
  sky::World world(std::move(wo));
  world.log().info("skylanes: headless demo scene, {} s at {} frames a second, data in {}", o.seconds, o.fps,
                   dir.string());
  const int demo = sky::registerDemoScene(world, [&world](const std::string& line) { world.log().info(line); });
  world.loadSceneNow(demo);
  sky::HeadlessRunner(world, o.fps).runSeconds(o.seconds);
  world.log().info("skylanes: demo finished after {} frames", world.time().frameCount());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Skylanes: draw a path from each plane to its landing strip, then watch them fly."};
  Options o;
  app.add_flag("--headless", o.headless, "Run without a window (no display, GL or audio needed)");
  app.add_option("--seconds", o.seconds, "Seconds to run before exiting")->check(CLI::PositiveNumber);
  app.add_option("--fps", o.fps, "Frames a second of the headless runner")->check(CLI::Range(1.0f, 1000.0f));
  app.add_option("--data-dir", o.dataDir, "Folder for the stores and the log (default: $SKYLANES_DATA_DIR, "
                                          "else $XDG_DATA_HOME/skylanes, else ~/.local/share/skylanes)");
  app.add_option("--seed", o.seed, "Seed of the random numbers, for a reproducible run");
  CLI11_PARSE(app, argc, argv);

  std::fprintf(stderr, "skylanes: the window is not built yet; running the headless demo scene instead.\n");
  return runHeadlessDemo(o);
}
