// One program per data folder: a second lock on the same folder is refused with the folder
// and the holder named, until the first lets go; another folder is free.
#include "engine/store/DataDirLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "TempDir.h"

namespace sky {
namespace {

TEST(DataDirLock, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstGoes) {
  test::TempDir one, two;
  std::string problem;
  bool inUse = true;
  auto first = DataDirLock::acquire(one.path(), problem, inUse);
  ASSERT_NE(first, nullptr) << problem;
  EXPECT_FALSE(inUse);

  // Locks belong to an open file, so a second open in this process meets the first lock
  // as another program would.
  EXPECT_EQ(DataDirLock::acquire(one.path(), problem, inUse), nullptr);
  EXPECT_TRUE(inUse);
  EXPECT_NE(problem.find(one.path().string() + " is in use"), std::string::npos) << problem;
  EXPECT_NE(problem.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";

  problem.clear();
  EXPECT_NE(DataDirLock::acquire(two.path(), problem, inUse), nullptr) << problem;
  first.reset();
  EXPECT_NE(DataDirLock::acquire(one.path(), problem, inUse), nullptr) << problem;
}

TEST(DataDirLock, TheLockFileHoldsTheHoldersNumberAloneWhateverAnEarlierHolderLeft) {
  test::TempDir dir;
  { std::ofstream(dir.path() / "skylanes.lock") << "12345678901234567890\nleft over\n"; }
  std::string problem;
  bool inUse = false;
  auto lock = DataDirLock::acquire(dir.path(), problem, inUse);
  ASSERT_NE(lock, nullptr) << problem;
  std::ifstream in(dir.path() / "skylanes.lock");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, std::to_string(::getpid()) + "\n");
}

TEST(DataDirLock, AFolderThatCannotHoldTheLockFileSaysWhyWithoutBeingInUse) {
  std::string problem;
  bool inUse = true;
  EXPECT_EQ(DataDirLock::acquire("/nonexistent/skylanes", problem, inUse), nullptr);
  EXPECT_FALSE(inUse);
  EXPECT_NE(problem.find("/nonexistent/skylanes/skylanes.lock"), std::string::npos) << problem;
}

// A name the lock cannot be held on: refused with the file named, and never taken for "in use"
// (the program then plays without writing the folder's stores). A link's target is untouched.
TEST(DataDirLock, ALockNameTakenByAFolderOrALinkIsRefusedWithoutBeingInUse) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    std::function<void(const fs::path& lock, const fs::path& elsewhere)> make;
  } cases[] = {
      {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
      {"a link to a file", [](const fs::path& lock, const fs::path& elsewhere) {
         std::ofstream(elsewhere) << "someone else's";
         fs::create_symlink(elsewhere, lock);
       }},
      {"a link to nothing", [](const fs::path& lock, const fs::path& elsewhere) { fs::create_symlink(elsewhere, lock); }},
  };
  for (const auto& c : cases) {
    test::TempDir dir, other;
    const fs::path elsewhere = other.path() / "target";
    c.make(dir.path() / "skylanes.lock", elsewhere);
    std::string problem;
    bool inUse = true;
    EXPECT_EQ(DataDirLock::acquire(dir.path(), problem, inUse), nullptr) << c.name;
    EXPECT_FALSE(inUse) << c.name;
    EXPECT_NE(problem.find("cannot lock the data folder " + dir.path().string() + " (" +
                           (dir.path() / "skylanes.lock").string()),
              std::string::npos)
        << c.name << ": " << problem;
    if (fs::exists(elsewhere)) {
      std::ifstream in(elsewhere);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's") << c.name;
    } else {
      EXPECT_FALSE(fs::exists(elsewhere)) << c.name << ": the link's target was made";
    }
  }
}

TEST(DataDirLock, AReadOnlyLockFileStillLocks) {
  test::TempDir dir;
  const auto file = dir.path() / "skylanes.lock";
  { std::ofstream(file) << "1\n"; }
  std::filesystem::permissions(file, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
  std::string problem;
  bool inUse = false;
  auto first = DataDirLock::acquire(dir.path(), problem, inUse);
  ASSERT_NE(first, nullptr) << problem;
  EXPECT_EQ(DataDirLock::acquire(dir.path(), problem, inUse), nullptr);
  EXPECT_TRUE(inUse) << problem;
}

}  // namespace
}  // namespace sky
