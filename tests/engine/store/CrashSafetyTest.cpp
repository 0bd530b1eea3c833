// A write the store has returned from must survive the process being killed at once after it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

constexpr int kRounds = 5;
constexpr int kKeys = 4;

std::string intKey(int key) { return "Int" + std::to_string(key); }

// The child process: write this round's values, say so on the pipe, wait to be killed.
[[noreturn]] void writeThenWait(const std::filesystem::path& dir, int round, int ackPipe) {
  auto log = Log::forTests();
  auto stores = Stores::open(dir, *log);
  // Values differ from round to round, such as 302 for key 2 in round 3, so a value left from an
  // earlier round cannot pass for this one's.
  for (int key = 0; key < kKeys; ++key) stores->settings().setInt(intKey(key), round * 100 + key);
  stores->settings().setString("Text", "round " + std::to_string(round));
  stores->saves().saveIntArray("nowMissionState", {round, round, round, round});
  const char ack = 'A';
  // Sent only after the last write has returned, which is what makes the writes acknowledged.
  // _exit leaves without running destructors.
  if (write(ackPipe, &ack, 1) != 1) _exit(2);
  // pause returns after a handled signal, hence the loop. Never returning also keeps stores from
  // being destroyed and closed.
  for (;;) pause();
}

void killChildAfterAcknowledgedWrite(const std::filesystem::path& dir, int round) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    writeThenWait(dir, round, pipeEnds[1]);
  }
  // The parent has to drop its own write end, or the read below would block forever if the child
  // died silently; with it closed, read returns 0.
  close(pipeEnds[1]);
  char ack = 0;
  const ssize_t got = read(pipeEnds[0], &ack, 1);
  close(pipeEnds[0]);
  // Sent whatever read returned, and the child is reaped before got is checked, so a failed round
  // leaves no process behind.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(got, 1) << "the child died before acknowledging its writes";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(CrashSafetyTest, AcknowledgedWritesSurviveSigkill) {
  test::TempDir dir;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(round);
    killChildAfterAcknowledgedWrite(dir.path(), round);
    // SQLite removes the -wal file when the last connection closes cleanly, so finding it shows
    // that the reopening below has to recover from it.
    ASSERT_TRUE(std::filesystem::exists(dir.path() / "skylanes.db-wal"));  // killed before any close

    auto log = Log::forTests();
    // Closed at the end of the round, before the next child opens the same folder.
    auto stores = Stores::open(dir.path(), *log);
    for (int key = 0; key < kKeys; ++key) {
      EXPECT_EQ(stores->settings().getInt(intKey(key), -1), round * 100 + key);
    }
    EXPECT_EQ(stores->settings().getString("Text"), "round " + std::to_string(round));
    EXPECT_EQ(stores->saves().loadIntArray("nowMissionState", {}),
              (std::vector<int>{round, round, round, round}));
    EXPECT_TRUE(log->lines().empty());
  }
}

}  // namespace
}  // namespace sky
