#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/ProgramFolder.h"

namespace sky {
namespace {

// The tests run from their own program file, which sits in the folder this names.
TEST(ProgramFolderTest, NamesTheFolderOfTheRunningProgram) {
  const std::filesystem::path folder = programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "engine_tests")) << folder;
}

}  // namespace
}  // namespace sky
