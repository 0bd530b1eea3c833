// The touch recorder: what it writes plays the very same finger again, frame by frame,
// and a recording is only ever found whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/input/TouchScript.h"
#include "engine/store/TempDir.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/TouchRecorder.h"

namespace sky {
namespace {

// Checks a recording from both ends: that its text drives a second world's pointer exactly as the
// first was driven, and that saving it either puts the whole text at the target or changes nothing
// there. The replay test runs a scripted finger through play with a recorder attached, parses the
// recorder's text, feeds it to a fresh pointer and compares the two lists of frames. The save
// tests work in a temporary folder and look at the target, the part file beside it and the
// reported problem. The last test covers the header lines that stand before the events.
struct Frame {
  bool pressed, held, released;
  Vec2 position, delta;
  // Floats are compared exactly, with no tolerance, so a position that lost digits on its way
  // through the text fails the replay.
  bool operator==(const Frame&) const = default;
};

std::vector<Frame> play(World& world, int frames) {
  std::vector<Frame> out;
  HeadlessRunner run(world, 60);
  for (int i = 0; i < frames; ++i) {
    // One frame at a time, because pressed, released and delta have to be read after each step; a
    // single run of all the frames would show just the last state.
    run.runFrames(1);
    const Pointer& p = world.pointer();
    out.push_back({p.pressed(), p.held(), p.released(), p.position(), p.delta()});
  }
  return out;
}

WorldOptions options() {
  WorldOptions o;
  o.seed = 1;
  return o;
}

TEST(TouchRecorder, ItsTextPlaysTheSameFingerFrameByFrame) {
  World recorded(options());
  ScriptedPointer finger;
  // Glides land between pixels; a still hold, a quick second touch, a lift at the very end.
  finger.down(0.3, {100.0f, 900.0f}).glideTo(0.9, {433.3f, 123.45f}).moveTo(1.2, {433.3f, 123.45f}).up(1.5);
  finger.tap(1.55, {12.0f, 34.0f}, 1.0 / 60).down(1.8, {270.0f, 540.0f}).glideTo(2.3, {0.5f, 1079.5f}).up(2.3);
  recorded.pointer().setSource(&finger);
  TouchRecorder recorder(recorded.pointer(), [&recorded] { return recorded.events().screenSize().y; }, true);
  // The recorder has to be in the world before play starts, or the first frames would be missing
  // from its text.
  recorded.addSystem(recorder);
  recorder.setRunHeader({"size 540x1080"});
  // 150 frames at 60 a second are 2.5 seconds, enough to take in the last lift at 2.3.
  const std::vector<Frame> original = play(recorded, 150);

  const std::string text = recorder.runText();
  // rfind with position 0 can match only at the very start, so the header must be the first line.
  EXPECT_EQ(text.rfind("# size 540x1080\n", 0), 0u) << text;
  const TouchScript script = TouchScript::parse(text, 1080.0f);
  ASSERT_TRUE(script.ok()) << script.error();
  ASSERT_NE(script.header("size"), nullptr);
  EXPECT_EQ(script.header("size")->value, "540x1080");

  World replayed(options());
  ScriptedPointer again;
  script.feed(again);
  replayed.pointer().setSource(&again);
  const std::vector<Frame> replay = play(replayed, 150);
  // The loop indexes both lists by the same i, so their lengths must agree first. It stops at the
  // first frame that differs, as later ones would mostly repeat the same error.
  ASSERT_EQ(replay.size(), original.size());
  for (std::size_t i = 0; i < original.size(); ++i)
    ASSERT_TRUE(replay[i] == original[i]) << "frame " << i + 1 << ": " << replay[i].position.x << ","
                                          << replay[i].position.y << " held " << replay[i].held << " against "
                                          << original[i].position.x << "," << original[i].position.y << " held "
                                          << original[i].held;
}

std::string contents(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, the same as an empty file, so checks
  // for a missing file use exists instead.
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TouchRecorder, SaveWritesTheWholeText) {
  test::TempDir dir;
  const auto path = dir.path() / "run.txt";
  std::string problem;
  ASSERT_TRUE(TouchRecorder::save(path, "# size 540x1080\n1 down 2 3\n", problem)) << problem;
  EXPECT_EQ(contents(path), "# size 540x1080\n1 down 2 3\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "run.txt.part"));
}

TEST(TouchRecorder, AFailedSaveSaysSoAndLeavesNoPartialFile) {
  test::TempDir dir;
  std::string problem;
  // No such folder.
  EXPECT_FALSE(TouchRecorder::save(dir.path() / "missing" / "run.txt", "1 down 2 3\n", problem));
  EXPECT_NE(problem.find("run.txt"), std::string::npos) << problem;
  // The place beside it is taken: the earlier recording stays as it was.
  const auto path = dir.path() / "run.txt";
  // The unnamed stream closes at the end of the statement, so the text is on disk before save
  // runs.
  std::ofstream(path) << "earlier\n";
  // A folder at the part file's name makes the save fail, whereas a link or a leftover file there
  // is replaced, as the next test shows.
  std::filesystem::create_directory(dir.path() / "run.txt.part");
  // Emptied so that the check below sees a message from this save and not the one from the missing
  // folder.
  problem.clear();
  EXPECT_FALSE(TouchRecorder::save(path, "1 down 2 3\n", problem));
  EXPECT_FALSE(problem.empty());
  EXPECT_EQ(contents(path), "earlier\n");
}

// The part file is made new beside the target: a link planted at its name is replaced, not
// written through, and a part file a killed save left is replaced too.
TEST(TouchRecorder, SaveNeverWritesThroughALinkAtThePartFile) {
  test::TempDir dir;
  const auto path = dir.path() / "run.txt", victim = dir.path() / "victim.txt";
  std::ofstream(victim) << "not the game's\n";
  std::filesystem::create_symlink(victim, dir.path() / "run.txt.part");
  std::string problem;
  ASSERT_TRUE(TouchRecorder::save(path, "1 down 2 3\n", problem)) << problem;
  EXPECT_EQ(contents(victim), "not the game's\n");
  EXPECT_EQ(contents(path), "1 down 2 3\n");
  // Had the planted link itself been moved into place, the target would now be a link to the
  // victim.
  EXPECT_FALSE(std::filesystem::is_symlink(path));

  std::ofstream(dir.path() / "run.txt.part") << "a killed save's half";
  ASSERT_TRUE(TouchRecorder::save(path, "2 up 2 3\n", problem)) << problem;
  EXPECT_EQ(contents(path), "2 up 2 3\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "run.txt.part"));
}

// Only a regular file is replaced: a FIFO, a folder or a link at the target's name is left
// as it was, and no part file stays behind.
TEST(TouchRecorder, SaveRefusesATargetThatIsNotARegularFile) {
  test::TempDir dir;
  const auto victim = dir.path() / "victim.txt";
  std::ofstream(victim) << "kept\n";
  // The makers are plain function pointers, so the lambdas can capture nothing and are handed the
  // victim's path, which only the link uses.
  const struct {
    const char* name;
    void (*make)(const std::filesystem::path& at, const std::filesystem::path& victim);
  } cases[] = {
      {"fifo", [](const std::filesystem::path& at, const std::filesystem::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"folder", [](const std::filesystem::path& at, const std::filesystem::path&) { std::filesystem::create_directory(at); }},
      {"link", [](const std::filesystem::path& at, const std::filesystem::path& v) { std::filesystem::create_symlink(v, at); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir.path() / c.name;
    c.make(path, victim);
    // symlink_status looks at the link itself; status would follow it and report the victim's
    // regular file.
    const auto kind = std::filesystem::symlink_status(path).type();
    std::string problem;
    // Nothing reads from the FIFO, so a plain blocking open for writing would hang the test here.
    EXPECT_FALSE(TouchRecorder::save(path, "1 down 2 3\n", problem));
    EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path.string() + ".part")));
  }
  EXPECT_EQ(contents(victim), "kept\n");
}

TEST(TouchScript, HeadersAreTheCommentLinesBeforeTheFirstEvent) {
  const auto headers = TouchScript::headersOf(
      "# size 540x1080\n"
      "\n"
      "#seed   42  \n"
      "# offline\n"
      "1 down 2 3\n"
      "# later 1\n");
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(headers[0].name, "size");
  EXPECT_EQ(headers[0].value, "540x1080");
  EXPECT_EQ(headers[1].name, "seed");
  EXPECT_EQ(headers[1].value, "42");
  EXPECT_EQ(headers[1].line, 3);
  EXPECT_EQ(headers[2].name, "offline");
  EXPECT_EQ(headers[2].value, "");
}

}  // namespace
}  // namespace sky
