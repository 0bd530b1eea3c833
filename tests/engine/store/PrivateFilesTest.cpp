// The data folder and the store's files are the player's alone, whatever the umask.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

unsigned modeOf(const fs::path& path) {
  struct stat s {};
  EXPECT_EQ(::stat(path.c_str(), &s), 0) << path;
  return s.st_mode & 0777;
}

// Sets the umask for one scope.
struct Umask {
  explicit Umask(mode_t mask) : old(::umask(mask)) {}
  ~Umask() { ::umask(old); }
  mode_t old;
};

TEST(PrivateFilesTest, FolderAndStoreFilesArePrivateWhateverTheUmask) {
  for (mode_t mask : {mode_t{000}, mode_t{022}, mode_t{077}}) {
    SCOPED_TRACE(mask);
    test::TempDir temp;
    const fs::path dir = temp.path() / "nested" / "skylanes";
    const Umask scope(mask);
    auto log = Log::forTests();
    auto stores = Stores::open(dir, *log);
    stores->settings().setInt("AllCoin", 1);
    EXPECT_EQ(modeOf(dir), 0700u);
    for (const char* name : {"skylanes.db", "skylanes.db-wal", "skylanes.db-shm"}) EXPECT_EQ(modeOf(dir / name), 0600u) << name;
  }
}

TEST(PrivateFilesTest, AFreshStoreAfterADamagedOneIsPrivateToo) {
  test::TempDir temp;
  const Umask scope(000);
  { std::ofstream(temp.path() / "skylanes.db") << std::string(4096, 'z'); }
  auto log = Log::forTests();
  auto stores = Stores::open(temp.path(), *log);
  stores->settings().setInt("AllCoin", 1);
  EXPECT_EQ(modeOf(temp.path() / "skylanes.db"), 0600u);
}

TEST(PrivateFilesTest, AnExistingGameFolderIsTightenedAndAnyOtherFolderLeftAlone) {
  test::TempDir temp;
  const fs::path game = temp.path() / "game", other = temp.path() / "other";
  fs::create_directories(game);
  fs::create_directories(other);
  fs::permissions(game, fs::perms(0755));
  fs::permissions(other, fs::perms(0755));
  { std::ofstream(game / "skylanes.log") << "old lines\n"; }
  std::string problem;
  EXPECT_TRUE(prepareDataDir(game, problem)) << problem;
  EXPECT_TRUE(prepareDataDir(other, problem)) << problem;
  EXPECT_EQ(modeOf(game), 0700u);
  EXPECT_EQ(modeOf(other), 0755u);
  makePrivateFile(game / "skylanes.log");
  EXPECT_EQ(modeOf(game / "skylanes.log"), 0600u);
}

// An existing cache folder (shaders/, sounds/) loses the rights of others too; a folder the
// player made read-only for themselves stays so: tightening never adds write access.
TEST(PrivateFilesTest, AnExistingCacheFolderIsTightenedAndTheOwnersRightsAreKept) {
  test::TempDir temp;
  const struct {
    const char* folder;
    const char* holds;
    unsigned before, after;
  } cases[] = {
      {"cache", "shaders", 0755, 0700},
      {"sounds", "sounds", 0750, 0700},
      {"read-only", "skylanes.db", 0555, 0500},
      {"theirs", "photos", 0755, 0755},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const fs::path dir = temp.path() / c.folder;
    fs::create_directories(dir / c.holds);
    fs::permissions(dir, fs::perms(c.before));
    std::string problem;
    EXPECT_TRUE(prepareDataDir(dir, problem)) << problem;
    EXPECT_EQ(modeOf(dir), c.after);
    fs::permissions(dir, fs::perms(0700));  // so the folder can be removed
  }
}

// A data folder that is a link is said so, with where it leads; a plain one is not.
TEST(PrivateFilesTest, AFolderThatIsALinkIsNoted) {
  test::TempDir temp;
  fs::create_directories(temp.path() / "real");
  fs::create_directory_symlink(temp.path() / "real", temp.path() / "linked");
  EXPECT_EQ(linkedFolderNote(temp.path() / "real"), "");
  const std::string note = linkedFolderNote(temp.path() / "linked");
  EXPECT_EQ(note, "the folder " + (temp.path() / "linked").string() + " is a link to " +
                      fs::canonical(temp.path() / "real").string());
  // Another user's folder is named as such (root's /: only where the test is not run as root).
  fs::create_directory_symlink("/", temp.path() / "root");
  if (::getuid() != 0) {
    EXPECT_NE(linkedFolderNote(temp.path() / "root").find("a folder of another user (uid 0)"), std::string::npos);
  }
}

}  // namespace
}  // namespace sky
