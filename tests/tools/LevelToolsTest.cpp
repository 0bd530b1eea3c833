// The level folder checks of `levels check` and `--levels DIR`: a file named with digits that
// are not its number written plainly is refused naming it, and a long check sees a stop
// request between files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/store/TempDir.h"
#include "game/levels/LevelFile.h"
#include "game/scenes/Game.h"
#include "tools/LevelTools.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

void copyLevelOne(const fs::path& to) { fs::copy_file(Game::assetsDir() / "levels" / "1.json", to); }

// "0001.json" stood in for level 1, "000000.json" read as a level 0 no other check knew.
TEST(LevelFolder, AFileNotNamedByItsPlainNumberIsRefusedNamingIt) {
  for (const char* name : {"0.json", "000000.json", "0001.json", "012.json", "1234567.json"}) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    copyLevelOne(dir.path() / "1.json");
    copyLevelOne(dir.path() / name);
    fs::copy_file(dir.path() / "1.json", dir.path() / "notes.json");  // no level's name: not a level
    EXPECT_EQ(levelNumbersIn(dir.path()), std::vector<int>{1});
    const std::string fault = levelFolderFault(dir.path());
    EXPECT_EQ(fault, (dir.path() / name).string() +
                         ": (file): a level file is named by its number written plainly, 1 to 999999, such as 12.json");
    std::ostringstream out, err;
    EXPECT_EQ(checkLevels(dir.path(), out, err), 1);
    EXPECT_EQ(out.str(), fault + "\n");
  }
  test::TempDir plain;
  copyLevelOne(plain.path() / "1.json");
  copyLevelOne(plain.path() / "10.json");
  EXPECT_EQ(levelFolderFault(plain.path()), "");
}

// A stop request (Ctrl+C) ends a check of many files before the next file is read.
TEST(LevelFolder, ALongCheckStopsAtTheNextFileWhenAsked) {
  test::TempDir dir;
  for (int n = 1; n <= 40; ++n) copyLevelOne(dir.path() / (std::to_string(n) + ".json"));
  int asked = 0;
  const StopRequested stopAtThird = [&asked] { return ++asked >= 3; };
  std::ostringstream out, err;
  EXPECT_EQ(checkLevels(dir.path(), out, err, stopAtThird), 1);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(out.str(), "");
  asked = 0;
  EXPECT_NE(levelFolderFault(dir.path(), stopAtThird), "");
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(levelFolderFault(dir.path(), [] { return false; }), "");
}

}  // namespace
}  // namespace sky
