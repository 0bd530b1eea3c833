#include "engine/device/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace sky {
namespace {

using ::testing::ElementsAre;

TEST(LogTest, TestLogKeepsChineseTextByteExact) {
  auto log = Log::forTests();
  log->info("导弹爆炸");
  log->warn("飞机{}号着陆", 3);
  log->error(std::string("无人机碰撞"));
  EXPECT_THAT(log->lines(), ElementsAre("导弹爆炸", "飞机3号着陆", "无人机碰撞"));
}

TEST(LogTest, PlainTextIsNotTreatedAsAFormat) {
  auto log = Log::forTests();
  log->info("braces {} stay {0}");
  log->warn(std::string_view("percent %s too"));
  EXPECT_THAT(log->lines(), ElementsAre("braces {} stay {0}", "percent %s too"));
}

TEST(LogTest, ClearLinesForgetsEarlierLines) {
  auto log = Log::forTests();
  log->info("before");
  log->clearLines();
  log->info("after");
  EXPECT_THAT(log->lines(), ElementsAre("after"));
}

TEST(LogTest, TwoLogsDoNotShareLines) {
  auto first = Log::forTests();
  auto second = Log::forTests();
  first->info("first only");
  EXPECT_THAT(first->lines(), ElementsAre("first only"));
  EXPECT_TRUE(second->lines().empty());
}

TEST(LogTest, FileLogWritesUtf8LinesIntoTheDataFolder) {
  char pattern[] = "/tmp/skylanes-log-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  {
    auto log = Log::create(dir / "nested");
    log->warn("导弹爆炸 {}", 7);
    EXPECT_TRUE(log->lines().empty());
  }
  std::ifstream file(dir / "nested" / "skylanes.log");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("[warning] 导弹爆炸 7\n"), std::string::npos) << text.str();
  std::filesystem::remove_all(dir);
}

// A line a frame for a long session (the touch trace writes one per held frame) must not
// fill the disk: the file rotates by size and only a few old ones are kept.
TEST(LogTest, FileLogStaysBoundedByRotation) {
  char pattern[] = "/tmp/skylanes-log-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  const std::string line(200, 'x');
  std::size_t written = 0;
  {
    auto log = Log::create(dir);
    ::testing::internal::CaptureStderr();  // the same lines go to stderr
    for (; written < 6u * 1024 * 1024; written += line.size()) log->info(line);
    ::testing::internal::GetCapturedStderr();
  }
  std::uintmax_t total = 0;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("skylanes", 0) != 0) continue;
    total += entry.file_size();
    ++files;
  }
  EXPECT_LE(files, 4);
  EXPECT_GE(files, 2);  // it did rotate
  EXPECT_LE(total, 4u * 1024 * 1024 + 4096);
  std::filesystem::remove_all(dir);
}

}  // namespace
// The log file is opened without following a link: a planted skylanes.log link leaves its
// target alone (the lines go to stderr only), and an older log at 0644 is made private.
TEST(LogTest, FileLogNeverFollowsALinkAndAnOlderFileIsMadePrivate) {
  char pattern[] = "/tmp/skylanes-log-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  std::filesystem::create_directories(dir / "linked");
  std::filesystem::create_directories(dir / "older");
  std::ofstream(dir / "victim.txt") << "not the game's\n";
  std::filesystem::create_symlink(dir / "victim.txt", dir / "linked" / "skylanes.log");
  std::ofstream(dir / "older" / "skylanes.log") << "an older line\n";
  std::ofstream(dir / "older" / "skylanes.2.log") << "a rotated line\n";
  std::filesystem::permissions(dir / "older" / "skylanes.log", std::filesystem::perms(0644));
  std::filesystem::permissions(dir / "older" / "skylanes.2.log", std::filesystem::perms(0644));
  ::testing::internal::CaptureStderr();
  {
    auto linked = Log::create(dir / "linked");
    auto older = Log::create(dir / "older");
    linked->info("written");
    older->info("written");
  }
  const std::string stderrText = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(stderrText.find("skylanes.log (it is a link); logging to stderr only. Remove what is in its place"),
            std::string::npos)
      << stderrText;
  std::stringstream victim, older;
  victim << std::ifstream(dir / "victim.txt").rdbuf();
  older << std::ifstream(dir / "older" / "skylanes.log").rdbuf();
  EXPECT_EQ(victim.str(), "not the game's\n");
  EXPECT_EQ(older.str().rfind("an older line\n", 0), 0u);
  EXPECT_NE(older.str().find("] [info] written\n"), std::string::npos) << older.str();
  for (const char* name : {"skylanes.log", "skylanes.2.log"})
    EXPECT_EQ(std::filesystem::status(dir / "older" / name).permissions(), std::filesystem::perms(0600)) << name;
  std::filesystem::remove_all(dir);
}

// One huge message is cut to a line of 16 KiB, marked as cut with its full length.
TEST(LogTest, AHugeMessageIsCutToOneBoundedLine) {
  auto log = Log::forTests();
  log->warn(std::string(10 * 1024 * 1024, 'x'));
  log->warn("short");
  ASSERT_EQ(log->lines().size(), 2u);
  EXPECT_LE(log->lines()[0].size(), 16u * 1024 + 64);
  EXPECT_NE(log->lines()[0].find("... (cut, 10485760 bytes)"), std::string::npos);
  EXPECT_EQ(log->lines()[1], "short");
}

}  // namespace sky
