// An endless run on the game: started from the home panel, a spinner while its level is not
// ready, the run's own level on the field with the stored progress left alone, the best run
// stored the moment it grows, and the run over at the first loss.
#include "game/support/GameFixture.h"

#include <map>

#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelBuilder.h"
#include "game/levels/LevelFile.h"
#include "game/play/Canvas.h"
#include "game/play/EndlessRun.h"

namespace sky {
namespace {

// Levels handed over when the test says they are ready: one plane and its strip each.
class ReadyWhenTold : public EndlessSource {
 public:
  std::shared_ptr<const Template> level(std::uint64_t seed, int number) override {
    asked.emplace_back(seed, number);
    if (number > readyUpTo) return nullptr;
    auto parsed = parseLevel(R"({"planes": [{"colour": "Red", "position": [0, -6]}],
                                 "tarmacs": [{"colour": "Red", "position": [0, 6]}]})",
                             "test", number);
    auto data = std::make_shared<const LevelData>(*parsed.level);
    return std::make_shared<const Template>(
        Template{"Endless" + std::to_string(number), [data](GameObject& root) { buildLevel(root, *data); }});
  }
  bool failed(std::uint64_t, int number) override { return number == failsAt; }

  int readyUpTo = 0;
  int failsAt = -1;
  std::vector<std::pair<std::uint64_t, int>> asked;
};

struct EndlessRunTest : testing::GameFixture {
  EndlessRunTest() {
    game.setEndlessSource(&source);
    world.settings().setInt("LevelNum", 4);
    world.settings().setInt("LoadLevel", 5);
    world.settings().setInt("isStart", 0);
    game.bootIntoLevelAfterAdverts();
    run.runFrames(2);
  }
  EndlessRun& endless() { return *EndlessRun::runInhere; }
  Canvas& canvas() { return *Canvas::canvasInhere; }
  bool spinning() { return world.find("Endless")->findChild("Wait")->activeSelf(); }
  int stored(const char* key) { return world.settings().getInt(key); }
  // Won on the field, then "Next" on the win panel.
  void winAndGoOn() {
    canvas().Victory();
    run.runSeconds(1.1);
    canvas().NextLevel();
    run.runFrames(2);
  }

  ReadyWhenTold source;
};

TEST_F(EndlessRunTest, TheHomePanelsButtonWaitsWithASpinnerThenPlacesTheRunsFirstLevel) {
  tap("Home/Modes/EndlessButton");
  EXPECT_TRUE(spinning());
  EXPECT_TRUE(item("Home").activeSelf()) << "the home panel stays until the level is there";
  run.runSeconds(0.5);
  EXPECT_TRUE(spinning());
  source.readyUpTo = 1;
  run.runFrames(3);
  EXPECT_FALSE(spinning());
  EXPECT_TRUE(canvas().endless);
  EXPECT_NE(world.find("Endless1(Clone)"), nullptr);
  EXPECT_FALSE(item("Home").activeSelf()) << "straight onto the field";
  run.runSeconds(0.4);  // the HUD shows the number 0.3 s in
  EXPECT_EQ(canvas().levelShow->text(), "1");
  EXPECT_EQ(stored("LevelNum"), 4);
  EXPECT_EQ(stored("LoadLevel"), 5);
}

TEST_F(EndlessRunTest, AWinPaysLikeAnyStoresTheBestAtOnceAndTheNextLevelFollows) {
  source.readyUpTo = 1;
  world.settings().setInt("AllCoin", 10);
  endless().BeginWithSeed(77);
  run.runFrames(2);
  canvas().Victory();
  EXPECT_EQ(stored("EndlessBest"), 1) << "written with the win, before any panel";
  EXPECT_EQ(stored("LevelNum"), 4);
  EXPECT_EQ(stored("LoadLevel"), 5);
  run.runSeconds(1.1);
  EXPECT_EQ(stored("AllCoin"), 15);
  canvas().NextLevel();  // level 2 is not ready: the win panel waits under the spinner
  run.runFrames(2);
  EXPECT_TRUE(spinning());
  EXPECT_EQ(source.asked.back(), (std::pair<std::uint64_t, int>{77, 2}));
  source.readyUpTo = 3;
  run.runFrames(3);
  EXPECT_NE(world.find("Endless2(Clone)"), nullptr);
  run.runSeconds(0.4);
  EXPECT_EQ(canvas().levelShow->text(), "2");
  winAndGoOn();
  EXPECT_EQ(stored("EndlessBest"), 2);
  EXPECT_EQ(endless().number(), 3);
}

TEST_F(EndlessRunTest, TheFirstLossEndsTheRunKeepsTheBestAndLeadsBackHome) {
  world.settings().setInt("EndlessBest", 5);
  source.readyUpTo = 10;
  endless().BeginWithSeed(3);
  run.runFrames(2);
  winAndGoOn();
  EXPECT_EQ(stored("EndlessBest"), 5) << "a shorter run leaves the best alone";
  canvas().Failed();
  EXPECT_FALSE(endless().playing());
  EXPECT_EQ(endless().length(), 1);
  run.runSeconds(0.6);
  EXPECT_TRUE(item("FailedPanel").activeSelf());
  EXPECT_FALSE(item("FailedPanel/Card/SkipButton").activeSelf()) << "a skip would pass an ordinary level";
  canvas().FailedRestartGame();
  run.runFrames(2);
  EXPECT_FALSE(canvas().endless);
  EXPECT_NE(world.find("5(Clone)"), nullptr) << "the ordinary level where the player was";
  EXPECT_TRUE(item("Home").activeSelf());
  EXPECT_EQ(stored("LevelNum"), 4);
}

TEST_F(EndlessRunTest, ALevelThatCannotBeMadeEndsTheRunInsteadOfWaitingForEver) {
  source.failsAt = 1;
  endless().BeginWithSeed(8);
  run.runFrames(2);
  EXPECT_FALSE(spinning());
  EXPECT_FALSE(endless().playing());
  EXPECT_FALSE(canvas().endless);
}

TEST_F(EndlessRunTest, TheDailyFlightIsSeededByTheLocalDate) {
  source.readyUpTo = 1;
  tap("Home/Modes/DailyFlightButton");  // the fixture's clock stands at 2026-06-15
  EXPECT_EQ(endless().seed(), EndlessRun::dailySeed(2026, 6, 15));
  EXPECT_NE(EndlessRun::dailySeed(2026, 6, 15), EndlessRun::dailySeed(2026, 6, 16));
  EXPECT_NE(EndlessRun::dailySeed(2026, 6, 15), EndlessRun::dailySeed(2025, 6, 15));
  endless().Begin(false);  // an endless run of its own draws its seed
  EXPECT_NE(endless().seed(), EndlessRun::dailySeed(2026, 6, 15));
}

}  // namespace
}  // namespace sky
