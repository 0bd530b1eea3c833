// An attempt saved from its level start (what F9 saves) replays in a fresh world, started
// straight in that level, to the same end: here a crash in the level after a win.
#include "game/support/GameFixture.h"

#include "engine/device/Log.h"
#include "engine/input/Pointer.h"
#include "engine/input/TouchScript.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/TouchRecorder.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/Replay.h"
#include "game/state/StoredKeys.h"

namespace sky {
namespace {

using testing::headlessOptions;

// One game with its own finger, as the program makes it.
struct Session {
  explicit Session(std::uint64_t seed) : world(headlessOptions(seed, &audio)), game(world), run(world, 60) {
    world.pointer().setSource(&finger);
  }
  Vec2 screenOf(const Vec3& p) { return Camera::main(world)->worldToScreenPoint(p); }
  double now() const { return world.time().unscaledTime(); }
  // A drag through ground points at 10 units a second; returns the lift time.
  double draw(const std::vector<Vec3>& points, double start) {
    finger.down(start, screenOf(points.front()));
    double t = start;
    for (std::size_t i = 1; i < points.size(); ++i) {
      t += std::max(static_cast<double>(glm::distance(points[i - 1], points[i])) / 10.0, 1.0 / 60);
      finger.glideTo(t, screenOf(points[i]));
    }
    finger.up(t += 1.0 / 60);
    return t;
  }
  void runUntil(double t) {
    if (t > now()) run.runSeconds(t - now());
  }

  HeadlessAudio audio;
  World world;
  Game game;
  HeadlessRunner run;
  ScriptedPointer finger;
};

TEST(AttemptReplay, ACrashAfterAWinPlaysTheSameFromTheLevelStart) {
  SaveData::ResetForNewRun();
  std::string attempt;
  std::vector<std::string> recordedEnd;
  std::uint64_t attemptFrames = 0;
  {
    Session a(7);
    keys::write(a.world.settings(), keys::LoadLevel, 2);
    keys::write(a.world.settings(), keys::LevelNum, 1);
    keys::write(a.world.settings(), keys::isStart, 1);
    keys::write(a.world.settings(), keys::AllCoin, 40);
    // Today's daily reward was taken: its panel does not open over the level.
    keys::write(a.world.settings(), keys::NewIn, 1);
    keys::write(a.world.settings(), keys::LastTime, a.world.clock().now());
    TouchRecorder recorder(a.world.pointer(), [&a] { return a.world.events().screenSize().y; }, false);
    a.world.addSystem(recorder);
    recorder.onAttemptStart([&a] { return attemptHeader(a.world, AdSettings{}); });
    a.game.bootIntoLevel();
    a.run.runFrames(1);
    // Level 2 won: the red plane from the lower left to its strip at the upper right.
    a.runUntil(a.draw({{-3, 1.5f, -6}, {-3, 0, -3}, {0, 0, 0}, {3, 0, 3}, {3, 0, 6}}, a.now() + 0.2) + 4.0);
    ASSERT_EQ(keys::read(a.world.settings(), keys::LevelNum), 2);
    GameObject* next = a.world.find("Canvas")->findChild("WinPanel/Card/NextButton");
    ASSERT_TRUE(next && next->activeInHierarchy());
    a.finger.tap(a.now() + 0.05, next->getComponent<RectTransform>()->screenRect().center());
    std::uint64_t loadedAt = 0;
    for (int i = 0; i < 60 && !loadedAt; ++i) {
      a.run.runFrames(1);
      if (a.world.sceneLoadedThisFrame()) loadedAt = a.world.time().frameCount();
    }
    ASSERT_NE(loadedAt, 0u);
    ASSERT_TRUE(recorder.hasAttempt());
    // Level 3: the red and the blue plane sent at each other.
    a.run.runFrames(1);
    double t = a.draw({{-3, 1.5f, -7}, {-1, 0, -7}, {1, 0, -7}, {3, 0, -7}, {4, 0, -7}}, a.now() + 0.3);
    t = a.draw({{3, 1.5f, -7}, {1, 0, -7}, {-1, 0, -7}, {-3, 0, -7}, {-4, 0, -7}}, t + 0.3);
    a.runUntil(t + 4.0);
    recordedEnd = storedValues(a.world);
    attempt = recorder.attemptText();
    attemptFrames = a.world.time().frameCount() - loadedAt;
  }
  // The attempt crashed: a level ended and a level lost, on top of the win before it.
  ASSERT_NE(std::find(recordedEnd.begin(), recordedEnd.end(), "ints nowMissionState 1 2 0 1"), recordedEnd.end())
      << ::testing::PrintToString(recordedEnd);

  SaveData::ResetForNewRun();
  ReplaySetup setup;
  ASSERT_EQ(readReplaySetup(TouchScript::headersOf(attempt), setup), "");
  EXPECT_TRUE(setup.atLevel);
  ASSERT_TRUE(setup.seed && setup.height);
  Session b(*setup.seed);
  applyReplaySetup(b.world, setup);
  EXPECT_EQ(keys::read(b.world.settings(), keys::LoadLevel), 3);
  EXPECT_EQ(keys::read(b.world.settings(), keys::AllCoin), 45);
  const TouchScript script = TouchScript::parse(attempt, static_cast<float>(*setup.height));
  ASSERT_TRUE(script.ok()) << script.error();
  script.feed(b.finger);
  b.game.bootIntoLevel();
  b.run.runFrames(static_cast<int>(attemptFrames));
  EXPECT_EQ(storedValues(b.world), recordedEnd);
  SaveData::ResetForNewRun();
}

TEST(AttemptReplay, F9SavesTheAttemptIntoReplaysAndSaysWhere) {
  SaveData::ResetForNewRun();
  testing::LevelFolder scratch({});  // a fresh folder, removed afterwards
  Session a(3);
  TouchRecorder recorder(a.world.pointer(), [&a] { return a.world.events().screenSize().y; }, false);
  a.world.addSystem(recorder);
  recorder.onAttemptStart([&a] { return attemptHeader(a.world, AdSettings{}); });
  EXPECT_FALSE(saveAttempt(recorder, scratch.dir(), a.world.log()));  // no level yet
  EXPECT_NE(a.world.log().lines().back().find("nothing to save"), std::string::npos);

  a.world.loadScene(kLevelScene);  // a level starts at the end of the frame
  a.run.runFrames(2);
  a.finger.tap(a.now() + 0.02, {200.0f, 300.0f});
  a.run.runSeconds(0.2);
  const auto saved = saveAttempt(recorder, scratch.dir(), a.world.log());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->parent_path(), scratch.dir() / "replays");
  EXPECT_NE(a.world.log().lines().back().find(saved->string()), std::string::npos);
  std::string text;
  ASSERT_TRUE(TouchScript::read(saved->string(), text));
  EXPECT_NE(text.find("# start level\n"), std::string::npos);
  EXPECT_NE(text.find(" down 200 780\n"), std::string::npos) << text;  // y from the top of 1080

  // A folder that cannot hold it: one line, and nothing is left half-written.
  testing::LevelFolder blocked({});
  std::ofstream(blocked.dir() / "replays") << "a file where the folder should be";
  EXPECT_FALSE(saveAttempt(recorder, blocked.dir(), a.world.log()));
  EXPECT_NE(a.world.log().lines().back().find("the game goes on"), std::string::npos);
  SaveData::ResetForNewRun();
}

TEST(AttemptReplay, AUsedDataFolderReadsAsTheRecordingBegan) {
  SaveData::ResetForNewRun();
  Session a(1);
  keys::write(a.world.settings(), keys::AllCoin, 40);
  const std::vector<std::string> header = runHeader(a.world, 540, 1080, AdSettings{}, false);
  std::string text;
  for (const std::string& line : header) text += "# " + line + "\n";

  Session b(1);
  keys::write(b.world.settings(), keys::LevelNum, 30);
  keys::write(b.world.settings(), keys::LoadLevel, 31);
  keys::write(b.world.settings(), keys::MusicSwitch, 1);
  keys::write(b.world.saves(), keys::nowMissionState, {5, 5, 5, 5});
  b.world.settings().setString(keys::planeKey(0), "{}");
  ReplaySetup setup;
  ASSERT_EQ(readReplaySetup(TouchScript::headersOf(text), setup), "");
  EXPECT_EQ(textsAReplayKeeps(b.world, setup), std::vector<std::string>{keys::planeKey(0)});
  applyReplaySetup(b.world, setup);
  for (const keys::IntKey& k : {keys::LevelNum, keys::LoadLevel, keys::MusicSwitch, keys::AllCoin, keys::AllKey})
    EXPECT_EQ(keys::read(b.world.settings(), k), keys::read(a.world.settings(), k)) << k.name;
  EXPECT_EQ(keys::read(b.world.saves(), keys::nowMissionState), (std::vector<int>{0, 0, 0, 0}));
  SaveData::ResetForNewRun();
}

TEST(AttemptReplay, HeadersThatWouldSetAnythingElseAreRefused) {
  const struct {
    std::string text;
    const char* fault;
  } cases[] = {
      {"# int Password 1\n", "names no stored number"},
      {"# text ../../etc 1\n", "names no stored text"},
      {"# int AllCoin lots\n", "expects a whole number"},
      {"# ints nowMissionState 1 2 3\n", "expects four values"},
      {"# flags missionStateBool 0 2 0 0\n", "bad value"},
      {"# random 12 not a state\n", "state of the random numbers"},
      {"# start somewhere\n", "'launch' or 'level'"},
      // A value the command line takes too is held to that option's check.
      {"# size 540\n", "must be WxH such as 540x1080, each side 1 to 16384 (got '540'), as --size"},
      {"# size 2147483647x2147483647\n", "must be WxH such as 540x1080, each side 1 to 16384"},
      {"# ad-fill nan\n", "must be a number from 0 to 1 (got 'nan'), as --ad-fill"},
      {"# seed -1\n", "must be a whole number from 0 to 18446744073709551615 (got '-1'), as --seed"},
      {"# now 2200-12-31 23:59:58\n", "must be a local date-time \"YYYY-MM-DD HH:MM:SS\" of the years 1900 to 2199"},
      // Physics never stepped after a NaN phase: a winning recording lost.
      {"# physics nan\n", "must be seconds from 0 to 0.02 (got 'nan')"},
      {"# physics 1e300\n", "must be seconds from 0 to 0.02"},
      // Longer than a stored date-time can be: the game would read it as damaged.
      {"# text LastTime 2026-12-31 23:59:50 and more\n", "holds a text longer than LastTime can be"},
      // A 4 MiB name is quoted cut short.
      {"# int " + std::string(4 * 1024 * 1024, 'k') + " 1\n", "names no stored number the game reads: 'kkk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    ReplaySetup setup;
    const std::string fault = readReplaySetup(TouchScript::headersOf(c.text), setup);
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault.substr(0, 400);
    EXPECT_NE(fault.find("line 1"), std::string::npos) << fault.substr(0, 400);
    EXPECT_LT(fault.size(), 400u);
    EXPECT_TRUE(setup.stored.empty());
    EXPECT_FALSE(setup.physicsPhase || setup.adFill || setup.width || setup.now);
  }
}

// A stored text longer than its kind can be is damaged: the game reads it as its default, and
// a recording leaves it out (its replay then reads the same default) rather than carrying a
// 10 MB line its own --script would refuse.
TEST(AttemptReplay, ADamagedStoredTextIsLeftOutOfTheRecording) {
  SaveData::ResetForNewRun();
  Session a(1);
  a.world.settings().setString(keys::LastTime.name, std::string(10 * 1024 * 1024, '7'));
  a.world.settings().setString(keys::MissionCountTime.name, "2026-12-31 23:59:50");
  std::string text;
  for (const std::string& line : runHeader(a.world, 540, 1080, AdSettings{}, false)) text += "# " + line + "\n";
  EXPECT_LT(text.size(), 4096u);
  EXPECT_EQ(text.find("text LastTime"), std::string::npos);
  EXPECT_NE(text.find("text MissionCountTime 2026-12-31 23:59:50\n"), std::string::npos);
  ReplaySetup setup;
  EXPECT_EQ(readReplaySetup(TouchScript::headersOf(text), setup), "");
  SaveData::ResetForNewRun();
}

}  // namespace
}  // namespace sky
