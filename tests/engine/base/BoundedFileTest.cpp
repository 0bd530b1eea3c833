// Whole small files read within a bound: every byte of a file up to the bound, across the
// pieces it is read in, a refusal one byte past it, and no FIFO, device or folder read at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/BoundedFile.h"

namespace sky {
namespace {

class BoundedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("skylanes-bounded-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A file of `bytes` bytes, each different from its neighbours, so a piece read twice or skipped shows.
  std::filesystem::path fileOf(std::size_t bytes) {
    std::string content(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) content[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    const auto path = dir_ / (std::to_string(bytes) + ".txt");
    std::ofstream(path, std::ios::binary) << content;
    contents_[bytes] = content;
    return path;
  }
  std::filesystem::path dir_;
  std::map<std::size_t, std::string> contents_;
};

TEST_F(BoundedFile, ReadsEveryByteOfAFileUpToTheBoundAndRefusesOneMore) {
  struct Case {
    std::size_t bytes, bound;
    bool ok;
  };
  constexpr std::size_t kPiece = 64 * 1024;
  for (const Case c : {Case{0, 10, true}, Case{1, 10, true}, Case{kPiece - 1, 1 << 20, true},
                       Case{kPiece, 1 << 20, true}, Case{kPiece + 1, 1 << 20, true},
                       Case{3 * kPiece + 5, 1 << 20, true}, Case{kPiece, kPiece, true},
                       Case{kPiece + 1, kPiece, false}, Case{2 * kPiece + 3, 2 * kPiece + 2, false},
                       Case{2 * kPiece + 3, 2 * kPiece + 3, true}}) {
    SCOPED_TRACE(std::to_string(c.bytes) + " bytes, bound " + std::to_string(c.bound));
    std::string text = "left over", problem;
    EXPECT_EQ(readBoundedFile(fileOf(c.bytes), c.bound, text, problem), c.ok);
    if (c.ok) {
      EXPECT_EQ(text, contents_[c.bytes]);
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_EQ(problem, "is longer than " + std::to_string(c.bound) + " bytes");
      EXPECT_EQ(text, "");
    }
  }
}

// What is not a regular file is refused before anything is read: a FIFO with no writer
// (whose open or read would wait for ever), an endless device, a folder.
TEST_F(BoundedFile, RefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
  const auto fifo = dir_ / "level.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::filesystem::path file;
    const char* problem;
  } cases[] = {
      {fifo, "is not a regular file (a FIFO, device or socket)"},
      {"/dev/zero", "is not a regular file (a FIFO, device or socket)"},
      {dir_, "is a folder, not a file"},
      {dir_ / "missing.txt", "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    std::string text = "left over", problem;
    EXPECT_FALSE(readBoundedFile(c.file, 1 << 20, text, problem));
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(text, "");
  }
}

}  // namespace
}  // namespace sky
