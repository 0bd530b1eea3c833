// A store that may not be written: one the player made read-only is read, kept in memory for
// the run and saved again once it is writable; the "-wal" and "-shm" such a run leaves behind
// never block the writable file; a program without the folder's lock writes nothing at all.
// SQLite ignores file modes for root, so as root the read-only cases run in a child process
// as the user "nobody".
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Runs `body` as an ordinary user: here, or as root in a child as "nobody" owning `dir`. The
// body returns what went wrong ("" when nothing did).
std::string asOrdinaryUser(const fs::path& dir, const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  if (::chown(dir.c_str(), kNobody, kNobody) != 0) return "cannot give the folder to nobody";
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    std::string failure = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? body() : "cannot become nobody";
    if (::write(ends[1], failure.data(), failure.size()) < 0) _exit(2);
    _exit(0);
  }
  ::close(ends[1]);
  std::string failure;
  char buffer[512];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, static_cast<std::size_t>(n));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failure += " (the child did not finish)";
  return failure;
}

std::string expectInt(const Stores& stores, const char* key, int want, const char* when) {
  const int got = stores.settings().getInt(key);
  return got == want ? "" : std::string(when) + ": " + key + " is " + std::to_string(got) + ", expected " + std::to_string(want) + "; ";
}

unsigned modeOf(const fs::path& file) {
  struct stat st{};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST(ReadOnlyStore, AStoreMadeReadOnlyIsReadKeptInMemoryAndSavedOnceItIsWritable) {
  test::TempDir dir;
  const fs::path file = dir.path() / "skylanes.db";
  const std::string failure = asOrdinaryUser(dir.path(), [&] {
    auto log = Log::forTests();
    std::string wrong;
    Stores::open(dir.path(), *log)->settings().setInt("LevelNum", 4);
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
    {
      auto stores = Stores::open(dir.path(), *log);
      if (stores->saving()) wrong += "a read-only store says it is saving; ";
      wrong += expectInt(*stores, "LevelNum", 4, "read-only");
      stores->settings().setInt("LevelNum", 5);
      wrong += expectInt(*stores, "LevelNum", 5, "after a win on the read-only store");
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
      stores->checkpoint();
      if (!stores->saving()) wrong += "not saving again once the file is writable; ";
    }
    wrong += expectInt(*Stores::open(dir.path(), *log), "LevelNum", 5, "next start");
    return wrong;
  });
  EXPECT_EQ(failure, "");
}

TEST(ReadOnlyStore, CompanionsLeftReadOnlyByAnEarlierRunDoNotBlockTheWritableFile) {
  test::TempDir dir;
  const fs::path file = dir.path() / "skylanes.db";
  const fs::path shm = dir.path() / "skylanes.db-shm";
  const std::string failure = asOrdinaryUser(dir.path(), [&] {
    auto log = Log::forTests();
    std::string wrong;
    Stores::open(dir.path(), *log)->settings().setInt("LevelNum", 4);
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
    Stores::open(dir.path(), *log);  // a run on the read-only file leaves its "-shm" read-only
    if (!fs::exists(shm) || modeOf(shm) != 0400) return std::string("the read-only run left no read-only -shm");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);  // the player's fix
    {
      auto stores = Stores::open(dir.path(), *log);
      stores->settings().setInt("LevelNum", 5);
      if (!stores->saving()) wrong += "the writable file is not saved to; ";
      if (fs::exists(shm) && modeOf(shm) != 0600) wrong += "the -shm is still read-only; ";
    }
    wrong += expectInt(*Stores::open(dir.path(), *log), "LevelNum", 5, "next start");
    for (const std::string& line : log->lines())
      if (line.find("Could not save") != std::string::npos) wrong += "a write failed: " + line + "; ";
    return wrong;
  });
  EXPECT_EQ(failure, "");
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ReadOnlyStore, TwoProgramsWithoutTheFoldersLockReadTheStoresAndWriteNothing) {
  test::TempDir dir;
  auto log = Log::forTests();
  Stores::open(dir.path(), *log)->settings().setInt("AllCoin", 15);
  const std::string before = bytesOf(dir.path() / "skylanes.db");
  for (int run = 0; run < 2; ++run) {
    auto stores = Stores::open(dir.path(), *log, /*mayWrite=*/false);
    EXPECT_FALSE(stores->saving());
    EXPECT_EQ(stores->settings().getInt("AllCoin"), 15) << "run " << run;
    stores->settings().setInt("AllCoin", stores->settings().getInt("AllCoin") + 15);  // a run's coins
    EXPECT_EQ(stores->settings().getInt("AllCoin"), 30);
    stores->checkpoint();
    EXPECT_FALSE(stores->saving()) << "a program without the lock never starts saving";
  }
  EXPECT_EQ(bytesOf(dir.path() / "skylanes.db"), before);
  // SQLite may open an empty write-ahead log beside the file to read it; nothing goes into it.
  const fs::path wal = dir.path() / "skylanes.db-wal";
  EXPECT_TRUE(!fs::exists(wal) || fs::file_size(wal) == 0);
  EXPECT_EQ(Stores::open(dir.path(), *log)->settings().getInt("AllCoin"), 15);
}

}  // namespace
}  // namespace sky
