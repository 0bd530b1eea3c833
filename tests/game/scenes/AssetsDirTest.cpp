// Where the game reads its levels and texts: the setting, else the installed tree beside the
// program, else the source tree it was built from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/scenes/Game.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// An installed tree (prefix/games/skylanes beside prefix/<assets>/levels), removed with the test.
class InstalledTree {
 public:
  explicit InstalledTree(bool withLevels) {
    root_ = fs::temp_directory_path() / ("skylanes-test-install-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(withLevels));
    fs::create_directories(games());
    fs::create_directories(assets());
    if (withLevels) fs::create_directories(assets() / "levels");
  }
  ~InstalledTree() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path games() const { return root_ / "games"; }
  fs::path assets() const { return (games() / SKYLANES_ASSETS_FROM_PROGRAM).lexically_normal(); }

 private:
  fs::path root_;
};

TEST(AssetsDirTest, TheSettingWinsOverAnInstalledTree) {
  const InstalledTree tree(true);
  EXPECT_EQ(Game::assetsDir("/somewhere/assets", tree.games()), fs::path("/somewhere/assets"));
}

TEST(AssetsDirTest, AnInstalledTreeBesideTheProgramIsFoundWithoutASetting) {
  const InstalledTree tree(true);
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_EQ(Game::assetsDir(unset, tree.games()), tree.assets());
    // The program's folder named by another way in (as a moved tree or a link may give it).
    EXPECT_EQ(Game::assetsDir(unset, tree.games() / "." / ".." / "games"), tree.assets());
  }
}

TEST(AssetsDirTest, WithNoInstalledLevelsTheSourceTreeIsRead) {
  const InstalledTree empty(false);  // the folder is there, its levels are not
  for (const fs::path& programFolder : {empty.games(), fs::path("/nonexistent/games"), fs::path()})
    EXPECT_EQ(Game::assetsDir(nullptr, programFolder), fs::path(SKYLANES_ASSETS_DIR)) << programFolder;
}

}  // namespace
}  // namespace sky
