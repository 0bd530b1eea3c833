// Touch scripts: the text form of a finger, good lines and refused ones, and a
// script played through the world's pointer.
#include <gtest/gtest.h>

#include <fstream>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/input/TouchScript.h"
#include "engine/store/TempDir.h"

namespace sky {
namespace {

using Action = TouchScript::Action;
// Checks that text becomes timed finger events, that bad text yields an exact error and no events,
// and that a parsed script drives a World's pointer. Text goes through parse, or through load when
// it sits in a file. For playback, feed passes the events to a ScriptedPointer, which the pointer
// samples each frame. Window y counts down from the top and pointer y up from the bottom, so the
// expected positions are this height minus the y in the script.
constexpr float kWindowHeight = 1080.0f;

TEST(TouchScript, ReadsEventsInWindowPixelsAsPointerPixels) {
  // One script mixes a comment line, a blank line, leading spaces, a tab, a trailing comment and a
  // CRLF ending, none of which may add or spoil an event.
  const TouchScript script = TouchScript::parse(
      "# a drag from the bottom left up the screen\n"
      "\n"
      "0.5 down 10 1070\n"
      "  0.75\tmove 12.5 540   # half way\n"
      "0.75 move 14 0\r\n"
      "1 up 14 0\n",
      kWindowHeight);
  ASSERT_TRUE(script.ok()) << script.error();
  const auto& e = script.events();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].seconds, 0.5);
  EXPECT_EQ(e[0].action, Action::Down);
  EXPECT_EQ(e[0].position, Vec2(10, 10));  // 10 pixels from the bottom
  EXPECT_EQ(e[1].action, Action::Move);
  // 540 is half the window height, so it flips to itself.
  EXPECT_EQ(e[1].position, Vec2(12.5f, 540));
  EXPECT_EQ(e[2].position, Vec2(14, 1080));  // the top row
  EXPECT_EQ(e[3].seconds, 1.0);
  EXPECT_EQ(e[3].action, Action::Up);
}

TEST(TouchScript, AnEmptyOrCommentOnlyScriptIsFine) {
  for (const char* text : {"", "\n\n", "# nothing yet\n   # still nothing"}) {
    const TouchScript script = TouchScript::parse(text, kWindowHeight);
    EXPECT_TRUE(script.ok()) << script.error();
    EXPECT_TRUE(script.events().empty());
  }
}

// A script and the whole error message it must give, compared word for word.
struct BadCase {
  const char* text;
  const char* error;
};

TEST(TouchScript, RefusesABadLineNamingItsNumber) {
  for (const BadCase& c : {
           BadCase{"0 down 1 2\n0.1 press 3 4\n", "touch script line 2: expected 'down', 'move' or 'up', got 'press'"},
           BadCase{"soon down 1 2", "touch script line 1: expected a time in seconds, got 'soon'"},
           BadCase{"1.5s down 1 2", "touch script line 1: expected a time in seconds, got '1.5s'"},
           BadCase{"-1 down 1 2", "touch script line 1: time -1 is negative"},
           BadCase{"nan down 1 2", "touch script line 1: expected a time in seconds, got 'nan'"},
           BadCase{"# start\n\n2", "touch script line 3: expected 'down', 'move' or 'up' after the time"},
           BadCase{"0 down 5", "touch script line 1: expected x and y in window pixels after 'down'"},
           BadCase{"0 down five 5", "touch script line 1: expected x in window pixels, got 'five'"},
           BadCase{"0 down 5 5px", "touch script line 1: expected y in window pixels, got '5px'"},
           BadCase{"0 down 5 5 7", "touch script line 1: unexpected '7' after the position"},
           BadCase{"1 down 5 5\n0.5 up 5 5", "touch script line 2: time 0.5 comes before the previous event's 1"},
           BadCase{"0 down 5 5\n1 down 6 6", "touch script line 2: 'down' while the finger is already down"},
           BadCase{"0 move 5 5\n1 up 6 6", "touch script line 2: 'up' while the finger is not down"},
       }) {
    SCOPED_TRACE(c.text);
    const TouchScript script = TouchScript::parse(c.text, kWindowHeight);
    EXPECT_FALSE(script.ok());
    EXPECT_EQ(script.error(), c.error);
    // An error on a later line also drops the good events read before it.
    EXPECT_TRUE(script.events().empty());
  }
}

TEST(TouchScript, LoadsFromAFileAndNamesAFileItCannotRead) {
  const test::TempDir temp;
  const std::filesystem::path& dir = temp.path();
  const std::string good = (dir / "tap.txt").string();
  const std::string bad = (dir / "typo.txt").string();
  // The unnamed stream closes at the end of the statement, so the text is on disk before load
  // reads it.
  std::ofstream(good) << "0.1 down 270 540\n0.2 up 270 540\n";
  std::ofstream(bad) << "0.1 down 270 540\n0.2 lift 270 540\n";

  const TouchScript tap = TouchScript::load(good, kWindowHeight);
  EXPECT_TRUE(tap.ok()) << tap.error();
  EXPECT_EQ(tap.events().size(), 2u);
  // For a bad line, load puts the quoted path in front of parse's own message; a file that cannot
  // be read has no line number to give.
  EXPECT_EQ(TouchScript::load(bad, kWindowHeight).error(),
            "'" + bad + "': touch script line 2: expected 'down', 'move' or 'up', got 'lift'");
  const std::string missing = (dir / "missing.txt").string();
  EXPECT_EQ(TouchScript::load(missing, kWindowHeight).error(), "touch script '" + missing + "' cannot be read");
}

TEST(TouchScript, HugeTimesTokensAndFilesAreRefusedWithShortMessages) {
  // The limits differ: 100000000 is a valid number but more than a day, 1e400 overflows a double,
  // and 1e39 fits a double but not a float, whose largest value is about 3.4e38.
  for (const BadCase& c : {
           BadCase{"100000000 down 1 2", "touch script line 1: time 100000000 is past 86400 seconds (a day)"},
           BadCase{"1e400 down 1 2", "touch script line 1: expected a time in seconds, got '1e400'"},
           // found by fuzzing: a finite double that is an infinite float
           BadCase{"0 down 1e39 2", "touch script line 1: expected x in window pixels, got '1e39'"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TouchScript::parse(c.text, kWindowHeight).error(), c.error);
  }
  // 10 * 1024 * 1024 = 10485760 characters. The message must state that length instead of
  // repeating the word, which keeps it under 200 characters.
  const std::string longWord(10 * 1024 * 1024, 'x');
  const std::string error = TouchScript::parse("0 " + longWord + " 1 2", kWindowHeight).error();
  EXPECT_LT(error.size(), 200u);
  EXPECT_NE(error.find("(10485760 characters)"), std::string::npos) << error;

  const test::TempDir temp;
  const std::string folder = temp.path().string();
  EXPECT_EQ(TouchScript::load(folder, kWindowHeight).error(), "touch script '" + folder + "' is a folder, not a file");
  // Reading /dev/zero never reaches an end, so the kind of file has to be checked before its
  // contents are read.
  EXPECT_EQ(TouchScript::load("/dev/zero", kWindowHeight).error(),
            "touch script '/dev/zero' is not a regular file (a FIFO, device or socket)");
}

TEST(TouchScript, PlaysThroughTheWorldsPointer) {
  const TouchScript script = TouchScript::parse(
      "0.05 down 100 1000\n"
      "0.15 move 200 900\n"
      "0.25 up 300 800\n",
      kWindowHeight);
  ASSERT_TRUE(script.ok()) << script.error();
  ScriptedPointer finger;
  script.feed(finger);
  World w;
  w.pointer().setSource(&finger);
  // Each event falls between two samples and shows at the next one: the down at 0.05 is read at
  // 0.1, the move at 0.15 at 0.2, the up at 0.25 at 0.3.
  HeadlessRunner run(w, 10);  // samples at 0.1, 0.2, 0.3

  run.runFrames(1);
  EXPECT_TRUE(w.pointer().pressed());
  // 1080 - 1000 = 80.
  EXPECT_EQ(w.pointer().position(), Vec2(100, 80));
  run.runFrames(1);
  EXPECT_TRUE(w.pointer().held());
  EXPECT_EQ(w.pointer().position(), Vec2(200, 180));
  run.runFrames(1);
  EXPECT_TRUE(w.pointer().released());
  EXPECT_EQ(w.pointer().position(), Vec2(300, 280));  // lifted where the line says
}

}  // namespace
}  // namespace sky
