// One program per data folder: a second lock on the same folder is refused with the folder
// and the holder named, until the first lets go; another folder is free.
#include "engine/store/DataDirLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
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

}  // namespace
}  // namespace sky
