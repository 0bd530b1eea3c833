// A game process killed at a random moment of play (just after a win was stored, in the
// middle of a scene load and its checkpoint, or while flying) loses no acknowledged write,
// leaves a store that opens without being moved aside, and the next run goes on from it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "../../engine/store/TempDir.h"
#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"
#include "game/play/Canvas.h"
#include "game/scenes/Game.h"
#include "game/state/SaveData.h"
#include "game/support/GameFixture.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// The child: plays on from what the store holds, winning level after level; after each win
// (its writes committed) it reports the stored "LevelNum" on the pipe. Runs until killed.
[[noreturn]] void playUntilKilled(const fs::path& dir, int ackPipe) {
  WorldOptions options = testing::headlessOptions(3);
  options.dataDir = dir;
  World world(std::move(options));
  Game game(world);
  HeadlessRunner run(world, 60);
  SaveData::ResetForNewRun();
  for (;;) {
    world.settings().setInt("isStart", 1);
    game.bootIntoLevel();
    run.runFrames(3);
    if (!Canvas::canvasInhere) _exit(3);
    Canvas::canvasInhere->Victory();
    const int stored = world.settings().getInt("LevelNum");
    if (write(ackPipe, &stored, sizeof stored) != static_cast<ssize_t>(sizeof stored)) _exit(2);
    run.runFrames(70);  // the win panel and its coins
    Canvas::canvasInhere->GiftNextLevel();
    run.runFrames(2);  // the scene load and its checkpoint
  }
}

// The game's sounds are synthesised once a process; made here, every child inherits them.
void synthesiseSoundsOnce() {
  World world(testing::headlessOptions(3));
  Game game(world);
  world.settings().setInt("isStart", 1);
  game.bootIntoLevel();
  HeadlessRunner(world, 60).runFrames(2);
  SaveData::ResetForNewRun();
}

TEST(KillDuringPlay, EveryAcknowledgedWinSurvivesAKillAtARandomMoment) {
  synthesiseSoundsOnce();
  test::TempDir dir;
  std::mt19937 random(20261224);
  int acknowledged = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      playUntilKilled(dir.path(), ends[1]);
    }
    close(ends[1]);
    // Wait for a first win, then kill after a random wait of up to a few wins more.
    int value = 0;
    ASSERT_EQ(read(ends[0], &value, sizeof value), static_cast<ssize_t>(sizeof value)) << "the child died";
    acknowledged = value;
    usleep(std::uniform_int_distribution<int>(0, 150000)(random));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    while (read(ends[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) acknowledged = value;
    close(ends[0]);

    auto log = Log::forTests();
    auto stores = Stores::open(dir.path(), *log);
    EXPECT_TRUE(log->lines().empty()) << log->lines().front();  // not moved aside, nothing failed
    EXPECT_GE(stores->settings().getInt("LevelNum"), acknowledged);
    EXPECT_LE(stores->settings().getInt("LevelNum"), acknowledged + 1);  // a win not yet reported
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  EXPECT_GE(acknowledged, 12);  // every run went on from the one before
}

}  // namespace
}  // namespace sky
