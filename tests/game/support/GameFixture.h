// A whole game on a headless world with a scripted finger, for scenario tests:
// build the level scene, touch, drag, lift, step, and look.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "backends/headless/HeadlessRunner.h"
#include "engine/adnet/AdNetwork.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/World.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/FakeClock.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransform.h"
#include "game/play/AdsManager.h"
#include "game/play/Line.h"
#include "game/play/Middleware.h"
#include "game/scenes/Game.h"
#include "game/state/SaveData.h"

namespace sky::testing {

inline WorldOptions headlessOptions(std::uint64_t seed = 7, AudioBackend* audio = nullptr) {
  WorldOptions o;
  o.seed = seed;
  o.audio = audio;
  o.stringsDir = Game::assetsDir() / "i18n";
  return o;
}

// The options with a clock that stands still at `at` (local time) until the test moves it.
inline WorldOptions withFakeClock(WorldOptions o, FakeClock*& clock, const char* at = "2026-06-15 12:00:00") {
  auto fake = std::make_unique<FakeClock>(*parseDateTime(at));
  clock = fake.get();
  o.clock = std::move(fake);
  return o;
}

// A folder of level files made for one test, removed with it.
class LevelFolder {
 public:
  explicit LevelFolder(const std::map<int, std::string>& files) {
    static int made = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("skylanes-test-levels-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(dir_);
    for (const auto& [n, text] : files) std::ofstream(dir_ / (std::to_string(n) + ".json")) << text;
  }
  ~LevelFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// Two planes head on: red from the left, blue from the right, each with its strip beyond.
inline constexpr const char* kHeadOnLevel = R"({
    "planes": [{"colour": "Red", "position": [-4, 0], "heading": 90},
               {"colour": "Blue", "position": [4, 0], "heading": 270}],
    "tarmacs": [{"colour": "Red", "position": [-4, 9]}, {"colour": "Blue", "position": [4, 9]}]
  })";

// One game on its own headless world, with its finger. A test may hold several: each
// reads its own world's published instances once made current (`world.makeCurrent()`).
class HeadlessGame {
 public:
  // `dailyTaken`: today's daily reward was taken already, so its panel does not open over
  // the level; false leaves the stores as a fresh install's.
  explicit HeadlessGame(const std::filesystem::path& levels = Game::assetsDir() / "levels", bool dailyTaken = true)
      : world(withFakeClock(headlessOptions(7, &audio), clock)), game(world, levels), run(world, 60) {
    world.pointer().setSource(&finger);
    if (dailyTaken) {
      world.settings().setInt("NewIn", 1);
      world.settings().setString("LastTime", formatDateTime(clock->now()));
    }
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The level scene with "LoadLevel" = n, home panel passed, and its start steps run; the
  // run's first adverts (the banner's among them) answered first, as in a launch.
  void playLevel(int n) {
    world.settings().setInt("LoadLevel", n);
    world.settings().setInt("LevelNum", n - 1);
    world.settings().setInt("isStart", 1);
    game.bootIntoLevelAfterAdverts();
    run.runFrames(1);
  }
  // Screen pixels (bottom-left origin) of a world point, as the main camera shows it.
  Vec2 screenOf(const Vec3& p) { return Camera::main(world)->worldToScreenPoint(p); }
  double now() const { return world.time().unscaledTime(); }
  // Draws a path through world points, starting at `start` seconds: the finger touches the
  // first where it shows, then goes where each of the others shows at the drawing height
  // (their own height is ignored), so the path passes through them. It moves at `speed` world
  // units a second (fast enough for a point every frame: over 0.12 units a frame at 60
  // frames); lifts at the last point. Returns the lift time.
  double draw(const std::vector<Vec3>& points, double start, double speed = 12.0,
              float height = Line::kFloorHeight + Line::kRaise) {
    finger.down(start, screenOf(points.front()));
    double t = start;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec3 a{points[i - 1].x, 0.0f, points[i - 1].z}, b{points[i].x, 0.0f, points[i].z};
      t += std::max(static_cast<double>(glm::distance(a, b)) / speed, 1.0 / 60);
      finger.glideTo(t, screenOf({points[i].x, height, points[i].z}));
    }
    finger.up(t += 1.0 / 60);
    return t;
  }
  // An interface item of the level controller's canvas by its path ("SkinPanel/Plane").
  GameObject& item(const std::string& path) {
    GameObject* o = world.find("Canvas")->findChild(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  Vec2 centreOf(GameObject& o) { return o.getComponent<RectTransform>()->screenRect().center(); }
  // A finger tap on an interface item, and the frames for it to land.
  void tap(GameObject& o) {
    finger.tap(now() + 0.02, centreOf(o));
    run.runSeconds(0.1);
  }
  void tap(const std::string& path) { tap(item(path)); }
  // Frames until the advert facade has an advert loaded (at most ten seconds' worth).
  void waitForAdverts() {
    for (int i = 0; i < 600 && !(AdsManager::instance && AdsManager::instance->isLoaded); ++i) run.runFrames(1);
    ASSERT_TRUE(AdsManager::instance && AdsManager::instance->isLoaded);
  }
  // The advert screens a player meets, each handed to `look` with its name: a rewarded advert
  // playing, the same watched to its end, then an interstitial; each closed after. The network
  // must keep adverts up until closed (`viewerClosesAfter` < 0).
  void walkAdvertScreens(const std::function<void(const std::string&)>& look) {
    waitForAdverts();
    if (::testing::Test::HasFatalFailure()) return;
    Middleware::adInhere->ShowRewardAd("CoinsReward");
    run.runFrames(2);
    ASSERT_TRUE(world.adNetwork().showing());
    look("a rewarded advert playing");
    run.runSeconds(world.adNetwork().showing()->length + 0.2);
    look("a rewarded advert watched to the end");
    world.adNetwork().closeAdvert();
    run.runFrames(2);
    waitForAdverts();
    if (::testing::Test::HasFatalFailure()) return;
    AdsManager::instance->ShowInterstitialAd();
    run.runFrames(2);
    ASSERT_TRUE(world.adNetwork().showing());
    look("an interstitial advert");
    world.adNetwork().closeAdvert();
    run.runFrames(2);
  }
  // Runs until `t` seconds of real time since the world began.
  void runUntil(double t) {
    if (t > now()) run.runSeconds(t - now());
  }

  FakeClock* clock = nullptr;  // the world's clock, made with it
  HeadlessAudio audio;
  World world;
  Game game;
  HeadlessRunner run;
  ScriptedPointer finger;
};

class GameFixture : public ::testing::Test, public HeadlessGame {
 protected:
  explicit GameFixture(const std::filesystem::path& levels = Game::assetsDir() / "levels", bool dailyTaken = true)
      : HeadlessGame(levels, dailyTaken) {}
};

}  // namespace sky::testing
