// The real program in a real X window (a virtual one, under xvfb-run): past the loading
// screen (and the daily reward, taken) it draws level 1 and saves the frame, its plane where the level tools say it is.
// It runs 10 s: a sanitizer build needs several seconds to get through the first load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "OffscreenWindow.h"
#include "backends/sdl/Screenshot.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// The program built beside this test binary: build/<preset>/src/app/skylanes.
fs::path program() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src/app/skylanes"; }

int run(const std::string& command) { return std::system(command.c_str()); }

TEST(ProgramWindow, DrawsLevelOneUnderXvfb) {
  const fs::path skylanes = program();
  ASSERT_TRUE(fs::exists(skylanes)) << "build the program first: " << skylanes;
  ASSERT_EQ(run("command -v xvfb-run >/dev/null"), 0) << "xvfb-run is missing (Debian package xvfb)";
  const fs::path dir = fs::temp_directory_path() / ("skylanes-window-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path shot = dir / "level-1.png", where = dir / "level-1.json";
  // A fresh launch opens the daily reward over the level; the player takes it first.
  const fs::path dailyScript = fs::path(SKYLANES_TEST_SCRIPTS) / "take-daily.txt";

  ASSERT_EQ(run(skylanes.string() + " levels show 1 --size 540x1080 > " + where.string()), 0);
  // In a sanitizer build the X libraries the window pulls in (dbus, fontconfig, the GLX driver)
  // leave allocations behind at exit; this test is about the picture, so the program's own
  // leak check is off here (every other test keeps it).
  const std::string command = "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a " + skylanes.string() +
                              " --data-dir " + (dir / "data").string() + " --size 540x1080 --seconds 10 --script " +
                              dailyScript.string() + " --screenshot " +
                              shot.string() + " > " + (dir / "out.txt").string() + " 2>&1";
  ASSERT_EQ(run(command), 0) << std::ifstream(dir / "out.txt").rdbuf();

  const Bitmap frame = Screenshot::readPng(shot.string());
  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 1080);
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < frame.rgba.size(); i += 4 * 89)
    colours.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
  EXPECT_GT(colours.size(), 30u) << "the frame is nearly one flat colour";

  // Every plane of the level shows its colour where the level tools put it on screen.
  const nlohmann::json level = nlohmann::json::parse(std::ifstream(where));
  int planes = 0;
  for (const auto& o : level.at("objects")) {
    const std::string tag = o.at("tag");
    if (tag != "Red" && tag != "Blue" && tag != "Green" && tag != "Yellow") continue;
    ++planes;
    const Vec2 window{o.at("window")[0].get<float>(), o.at("window")[1].get<float>()};
    // How far the plane's own colour stands out of a pixel; the best within a few pixels
    // of its centre (the middle may be a cockpit or a stripe).
    auto tint = [&tag](const Vec3& c) {
      if (tag == "Red") return c.x - std::max(c.y, c.z);
      if (tag == "Blue") return c.z - c.x;
      if (tag == "Green") return c.y - std::max(c.x, c.z);
      return std::min(c.x, c.y) - c.z;
    };
    float best = -1.0f;
    for (float dx = -12.0f; dx <= 12.0f; dx += 3.0f)
      for (float dy = -12.0f; dy <= 12.0f; dy += 3.0f)
        best = std::max(best, tint(testing::pixelAt(frame, {window.x + dx, static_cast<float>(frame.height) - window.y + dy})));
    // Much more so than the open field beside it (a start panel may dim the whole field).
    const float field = tint(testing::pixelAt(frame, {window.x + 120.0f, static_cast<float>(frame.height) - window.y}));
    EXPECT_GT(best - field, 0.15f) << tag << " plane at " << window.x << ", " << window.y;
  }
  EXPECT_GT(planes, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sky
