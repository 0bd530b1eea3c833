// Level files: a good file reads in full; a bad one is refused with the file
// and the field named.
#include <gtest/gtest.h>

#include <fstream>

#include "game/levels/LevelFile.h"

namespace sky {
namespace {

// Feeds level texts to parseLevel and checks either the level that comes out or the first fault
// reported. This sample fills in most kinds of field, and the last test also writes it to disk
// under several names to try the folder listing and loadLevelFile. The two tables of bad texts
// compare just the beginning of the first fault, so the order in which faults are reported matters
// while the parser's closing details do not. The second table also holds fault lines to a bounded
// length, whatever the text contains.
constexpr const char* kGood = R"({
  "name": "Crossing",
  "field": {"size": [12, 22], "floor": "desert"},
  "camera": {"height": 21},
  "planes": [{"colour": "Red", "position": [-3, -6], "heading": 90},
             {"colour": "Blue", "position": [3, -6]}],
  "tarmacs": [{"colour": "Red", "position": [3, 6], "size": [2, 3.5], "rotation": 45},
              {"colour": "Blue", "position": [-3, 6]}],
  "drones": [{"position": [0, 0]}],
  "cannon": {"position": [5, 9], "heading": 180},
  "pillars": [{"position": [0, 2]}],
  "clouds": [{"position": [1, 1], "radius": 1.5, "moveTo": [-1, 1], "moveSeconds": 4}],
  "ufos": [{"position": [2, 3]}],
  "coins": [{"position": [0, -2]}, {"position": [0, -1]}],
  "keys": [{"position": [4, 0]}],
  "decorations": [{"kind": "tree", "position": [-5.5, 10], "scale": 1.4}]
})";

TEST(LevelFile, AGoodFileReadsInFull) {
  // The level number comes from the caller and not from the text, which has no field for it.
  LevelParse p = parseLevel(kGood, "7.json", 7);
  ASSERT_TRUE(p.level) << (p.faults.empty() ? "" : p.faults[0]);
  const LevelData& l = *p.level;
  EXPECT_EQ(l.number, 7);
  EXPECT_EQ(l.name, "Crossing");
  EXPECT_EQ(l.floor, "desert");
  EXPECT_FLOAT_EQ(l.camera.height, 21.0f);
  ASSERT_EQ(l.planes.size(), 2u);
  EXPECT_EQ(l.planes[0].colour, "Red");
  EXPECT_FLOAT_EQ(l.planes[0].heading, 90.0f);
  // Positions are written [x, z], so the Vec2's y holds the z of the field.
  EXPECT_EQ(l.planes[1].position, Vec2(3, -6));
  EXPECT_EQ(l.tarmacs[0].size, Vec2(2, 3.5f));
  EXPECT_EQ(l.tarmacs[1].size, Vec2(1.6f, 3.0f));  // the default strip
  ASSERT_TRUE(l.cannon);
  EXPECT_FLOAT_EQ(l.cannon->heading, 180.0f);
  EXPECT_EQ(l.coins.size(), 2u);
  ASSERT_TRUE(l.clouds[0].moveTo);
  // The text says nothing of dark, so this is the default.
  EXPECT_TRUE(l.clouds[0].dark);
  EXPECT_EQ(l.decorations[0].kind, "tree");
}

TEST(LevelFile, FaultsNameTheFileAndTheField) {
  // Each text is meant to break one rule at the field named. The plane at [0, 30] gives no field
  // size, so the default 12 x 22 applies: x within 6 and z within 11 of the centre, and 30 is past
  // that.
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"{", "9.json: (file): not valid JSON"},
      {"[1, 2]", "9.json: (file): expected an object, got array"},
      {R"({"planes": []})", "9.json: planes: a level needs at least one plane"},
      {R"({"planes": [{"colour": "Purple", "position": [0, 0]}]})",
       "9.json: planes[0].colour: expected one of Red, Blue, Green, Yellow, got \"Purple\""},
      {R"({"planes": [{"colour": "Red"}], "tarmacs": [{"colour": "Red", "position": [0, 0]}]})",
       "9.json: planes[0].position: missing"},
      {R"({"planes": [{"colour": "Red", "position": [0, 0]}]})", "9.json: planes[0].colour: no tarmac of colour Red"},
      {R"({"planes": [{"colour": "Red", "position": [0, 30]}], "tarmacs": [{"colour": "Red", "position": [0, 0]}]})",
       "9.json: planes[0].position: position (0, 30) is outside the field (x within ±6, z within ±11)"},
      {R"({"planes": [{"colour": "Red", "position": [0, 0]}, {"colour": "Red", "position": [1, 0]}],
          "tarmacs": [{"colour": "Red", "position": [0, 5]}]})",
       "9.json: planes[1].colour: a level holds at most one Red plane"},
      {R"({"planes": [{"colour": "Red", "position": [0, 0], "speed": 3}], "tarmacs": [{"colour": "Red", "position": [0, 5]}]})",
       "9.json: planes[0].speed: unknown field"},
      {R"({"planes": [{"colour": "Red", "position": "here"}], "tarmacs": [{"colour": "Red", "position": [0, 5]}]})",
       "9.json: planes[0].position: expected two numbers [x, z], got \"here\""},
      {R"({"planes": [{"colour": "Red", "position": [0, 0]}], "tarmacs": [{"colour": "Red", "position": [0, 5]}],
          "clouds": [{"position": [0, 0], "radius": 40}]})",
       "9.json: clouds[0].radius: must be at least 0.3 and at most 6, got 40"},
      {R"({"planes": [{"colour": "Red", "position": [0, 0]}], "tarmacs": [{"colour": "Red", "position": [0, 5]}],
          "coins": {"position": [0, 0]}})",
       "9.json: coins: expected a list, got object"},
  };
  for (const auto& c : cases) {
    LevelParse p = parseLevel(c.text, "9.json", 9);
    EXPECT_FALSE(p.level) << c.text;
    // Must come before faults[0] is read; on an empty list that would be undefined behaviour.
    ASSERT_FALSE(p.faults.empty()) << c.text;
    // Cuts the fault to the expected length, so a case may leave off the tail. A fault shorter
    // than expected stays whole and fails the comparison.
    EXPECT_EQ(p.faults[0].substr(0, std::string(c.fault).size()), c.fault) << "got: " << p.faults[0];
  }
}

// A level with one plane and its strip, plus `extra` fields.
std::string levelWith(const std::string& extra) {
  // The extra text is the inside of an object, without its braces. The comma is added only when
  // there is some, since a trailing comma would not be valid JSON. The plane and strip share a
  // colour and lie inside the field, so a fault found comes from the extra text.
  return R"({"planes": [{"colour": "Red", "position": [0, 0]}], "tarmacs": [{"colour": "Red", "position": [0, 5]}])" +
         (extra.empty() ? "" : ", " + extra) + "}";
}

std::string repeated(const std::string& item, int n) {
  std::string list;
  // The comma goes before every item but the first, so three of 1 give 1,1,1 and a count of zero
  // gives an empty text.
  for (int i = 0; i < n; ++i) list += (i ? "," : "") + item;
  return list;
}

TEST(LevelFile, HostileFilesAreRefusedNamingTheField) {
  // Two sizes of number are tried: 1e400 is too large for a double and is refused as JSON, while
  // 1e39 fits a double but not a float, whose largest is about 3.4e38, and is refused as not
  // finite. For the nested name, the outer object is level 1 and name level 2, so fifteen brackets
  // further is level 17, the first past the limit of 16.
  const struct {
    std::string text;
    const char* fault;
  } cases[] = {
      {"5e424S", "9.json: (file): not valid JSON: "},
      {levelWith(R"("camera": {"height": 1e400})"), "9.json: camera.height: not valid JSON: "},
      {levelWith(R"("clouds": [{"position": [0, 0]}, {"position": [1, -1e400]}])"),
       "9.json: clouds[1].position[1]: not valid JSON: "},
      {std::string(60000, '[') + std::string(60000, ']'), "9.json: [0][0][0][0]"},
      {levelWith(R"("name": )" + std::string(100, '[') + std::string(100, ']')),
       "9.json: name[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]: nested deeper than 16 levels"},
      {levelWith(R"("camera": {"height": 1e39})"), "9.json: camera.height: expected a finite number, got 1e+39"},
      {levelWith(R"("coins": [{"position": [1e39, 0]}])"), "9.json: coins[0].position: expected two numbers [x, z]"},
      {levelWith(R"("coins": [)" + repeated(R"({"position": [0, 0]})", 10000) + "]"),
       "9.json: coins: a level holds at most 60, got 10000"},
      {levelWith(R"("decorations": [{"kind": "tree", "position": [0, 4000]}])"),
       "9.json: decorations[0].position: position (0, 4000) is outside the field"},
      {levelWith(R"("clouds": [{"position": [0, 0], "moveTo": [90, 0]}])"),
       "9.json: clouds[0].moveTo: moveTo (90, 0) is outside the field"},
      {levelWith(R"("camera": {"position": [0, -50]})"), "9.json: camera.position: position (0, -50) is outside"},
      {R"({"planes": [{"colour": "Red", "position": [0, 0]}], "tarmacs": [{"colour": "Red", "position": [0, 5],
          "size": [2, 5000]}]})",
       "9.json: tarmacs[0].size: no side may be longer than the field's longest side (22)"},
      {levelWith(R"("name": [")" + std::string(500, 'x') + "\"]"), "9.json: name: expected a text, got [\"xxx"},
      // found by fuzzing: an unknown field's name was quoted whole
      {levelWith("\"" + std::string(5000, 'k') + "\": 1"), "9.json: kkkkkkkkkk"},
      {levelWith(R"("name": [)" + std::string(10000, '1') + "]"), "9.json: name[0]: not valid JSON: "},
  };
  for (const auto& c : cases) {
    // Some texts run to over a hundred thousand characters, so the trace shows just the beginning.
    SCOPED_TRACE(c.text.substr(0, 120));
    LevelParse p = parseLevel(c.text, "9.json", 9);
    EXPECT_FALSE(p.level);
    ASSERT_FALSE(p.faults.empty());
    EXPECT_EQ(p.faults[0].substr(0, std::string(c.fault).size()), c.fault) << "got: " << p.faults[0];
    // Checks every fault and not just the first, since a long key or value quoted whole would fill
    // the log.
    for (const auto& fault : p.faults) EXPECT_LT(fault.size(), 300u) << fault.substr(0, 300);
  }
  // Found by fuzzing: sixteen long keys deep made a fault line of a thousand characters.
  std::string deepKeys;
  // Twenty objects deep, past the limit of 16, and never closed. Sixteen keys of 100 characters
  // would make a path of over 1600, so the path has to be shortened to stay under 400.
  for (int i = 0; i < 20; ++i) deepKeys += "{\"" + std::string(100, 'k') + "\": ";
  const LevelParse deep = parseLevel(deepKeys, "9.json", 9);
  // The text is both too deep and unfinished, yet a single fault is expected.
  ASSERT_EQ(deep.faults.size(), 1u);
  EXPECT_LT(deep.faults[0].size(), 400u) << deep.faults[0];
  // One byte over the limit of 1048576. Blanks alone are not valid JSON either, so the message
  // shows that the size is what refused it. at(0) throws on an empty list, which fails the test.
  const std::string big(1024 * 1024 + 1, ' ');
  EXPECT_EQ(parseLevel(big, "9.json", 9).faults.at(0), "9.json: (file): larger than 1048576 bytes");
}

TEST(LevelFile, ReadsFilesAndListsLevelNumbers) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("skylanes-levels-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const char* name : {"3.json", "12.json", "1.json", "notes.json", "2.txt"}) std::ofstream(dir / name) << kGood;
  // Only names that are a number followed by .json count, so notes.json and 2.txt are passed over
  // although their contents are good. The order is by number: sorted as text, 12 would come before
  // 3.
  EXPECT_EQ(levelNumbersIn(dir), (std::vector<int>{1, 3, 12}));
  EXPECT_TRUE(loadLevelFile(dir, 12).level);
  LevelParse missing = loadLevelFile(dir, 4);
  ASSERT_EQ(missing.faults.size(), 1u);
  EXPECT_NE(missing.faults[0].find("4.json: (file): cannot be read"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sky
