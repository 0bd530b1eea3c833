// The data folder and the store's files are the player's alone, whatever the umask.
#include <gtest/gtest.h>

#include <sys/stat.h>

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

}  // namespace
}  // namespace sky
