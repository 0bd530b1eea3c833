#include "engine/store/Database.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "FullDiskVfs.h"
#include "TempDir.h"
#include "engine/device/Log.h"
#include "engine/store/Stores.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Files in `dir` whose names start with "skylanes.db.corrupt-".
std::vector<fs::path> asideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("skylanes.db.corrupt-", 0) == 0) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A real database with many pages of settings, closed and checkpointed into one file.
void writeRealDatabase(const fs::path& dir, Log& log) {
  auto stores = Stores::open(dir, log);
  for (int i = 0; i < 300; ++i) stores->settings().setString("key" + std::to_string(i), std::string(200, 'x'));
}

class DatabaseTest : public ::testing::Test {
 protected:
  // Opens the folder's stores and checks that they start empty and keep a new value.
  void expectFreshWorkingStores() {
    auto stores = Stores::open(dir_.path(), *log_);
    EXPECT_EQ(stores->settings().getInt("LoadLevel", 1), 1);
    EXPECT_FALSE(stores->settings().hasKey("key0"));
    stores->settings().setInt("LevelNum", 3);
    stores.reset();
    EXPECT_EQ(Stores::open(dir_.path(), *log_)->settings().getInt("LevelNum"), 3);
  }
  void expectOneMoveLine(const fs::path& aside) {
    ASSERT_EQ(log_->lines().size(), 1u);
    EXPECT_NE(log_->lines()[0].find("moved it to " + aside.string()), std::string::npos)
        << log_->lines()[0];
  }

  test::TempDir dir_;
  fs::path file_ = dir_.path() / "skylanes.db";
  std::unique_ptr<Log> log_ = Log::forTests();
};

TEST_F(DatabaseTest, GarbageFileIsMovedAsideAndAFreshOneStarted) {
  const std::string garbage(5000, '\x5a');
  writeFile(file_, garbage);
  expectFreshWorkingStores();
  const auto aside = asideFiles(dir_.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(readFile(aside[0]) == garbage);
  expectOneMoveLine(aside[0]);
}

TEST_F(DatabaseTest, DamagedRealDatabasesAreMovedAside) {
  struct Damage {
    const char* what;
    void (*apply)(const fs::path&);
  };
  const Damage damages[] = {
      {"truncated to half", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"truncated inside the header", [](const fs::path& f) { fs::resize_file(f, 60); }},
      {"a page scribbled over", [](const fs::path& f) {  // opens fine; only the check sees it
         std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
         out.seekp(8 * 4096);
         out.write(std::string(4096, '\xa5').data(), 4096);
       }},
      {"wrong header", [](const fs::path& f) {
         std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
         out.write("Not a database!", 15);
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    writeRealDatabase(dir_.path(), *log_);
    ASSERT_FALSE(fs::exists(dir_.path() / "skylanes.db-wal"));  // all of it is in the main file
    damage.apply(file_);
    log_->clearLines();
    expectFreshWorkingStores();
    EXPECT_EQ(log_->lines().size(), 1u);
    for (const auto& aside : asideFiles(dir_.path())) fs::remove(aside);
    fs::remove(file_);
  }
}

TEST_F(DatabaseTest, CompanionFilesMoveAsideWithTheDatabase) {
  writeFile(file_, std::string(4096, '\x01'));
  writeFile(dir_.path() / "skylanes.db-wal", "old log");
  writeFile(dir_.path() / "skylanes.db-shm", "old index");
  Stores::open(dir_.path(), *log_);
  const auto aside = asideFiles(dir_.path());
  ASSERT_EQ(aside.size(), 3u);  // sorted: the database, its "-shm", its "-wal"
  EXPECT_EQ(aside[1], aside[0].string() + "-shm");  // an index SQLite rebuilds, so only its name
  EXPECT_EQ(aside[2], aside[0].string() + "-wal");
  EXPECT_TRUE(readFile(aside[2]) == "old log");
}

TEST_F(DatabaseTest, MovingAsideNeverOverwritesAnEarlierDamagedFile) {
  writeFile(file_, "garbage one");
  Stores::open(dir_.path(), *log_);
  writeFile(file_, "garbage two");  // most likely within the same second, so the same stamp
  Stores::open(dir_.path(), *log_);
  const auto aside = asideFiles(dir_.path());
  ASSERT_GE(aside.size(), 2u);
  std::vector<std::string> contents;
  for (const auto& file : aside) contents.push_back(readFile(file));
  EXPECT_NE(std::find(contents.begin(), contents.end(), "garbage one"), contents.end());
  EXPECT_NE(std::find(contents.begin(), contents.end(), "garbage two"), contents.end());
}

TEST_F(DatabaseTest, UnusableFolderFallsBackToMemoryWithALogLine) {
  writeFile(dir_.path() / "not-a-folder", "a file");
  auto stores = Stores::open(dir_.path() / "not-a-folder", *log_);
  EXPECT_EQ(stores->path(), ":memory:");
  stores->settings().setInt("AllCoin", 5);
  EXPECT_EQ(stores->settings().getInt("AllCoin"), 5);
  EXPECT_FALSE(log_->lines().empty());
  EXPECT_NE(log_->lines().back().find("--data-dir"), std::string::npos) << log_->lines().back();
}

TEST_F(DatabaseTest, WritesGoToTheFileOnlyAtACheckpoint) {
  auto stores = Stores::open(dir_.path(), *log_);
  const auto sizeBefore = fs::file_size(file_);
  // Far more pages than SQLite's automatic checkpoint would allow to pile up.
  for (int i = 0; i < 1500; ++i) stores->settings().setString("key" + std::to_string(i), std::string(500, 'y'));
  EXPECT_EQ(fs::file_size(file_), sizeBefore);
  stores->checkpoint();
  EXPECT_GT(fs::file_size(file_), sizeBefore + 500 * 1500);
  EXPECT_TRUE(log_->lines().empty());
}

TEST_F(DatabaseTest, AFailedWriteLogsOneLineAndTheRunKeepsItUntilTheFileTakesIt) {
  auto stores = Stores::open(dir_.path(), *log_);
  stores->settings().setInt("AllCoin", 10);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  stores->settings().setInt("AllCoin", 11);  // the other writer holds the lock past the timeout
  ASSERT_EQ(log_->lines().size(), 1u);
  EXPECT_NE(log_->lines()[0].find("\"AllCoin\""), std::string::npos) << log_->lines()[0];
  EXPECT_EQ(stores->settings().getInt("AllCoin"), 11);
  EXPECT_FALSE(stores->saving());

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  stores->settings().setInt("AllCoin", 12);
  EXPECT_EQ(stores->settings().getInt("AllCoin"), 12);
  EXPECT_EQ(log_->lines().size(), 1u);
  stores->checkpoint();
  EXPECT_TRUE(stores->saving());
  stores.reset();
  EXPECT_EQ(Stores::open(dir_.path(), *log_)->settings().getInt("AllCoin"), 12);
}

// The browser's page copies the files to lasting storage when told a write is done: each
// write of either store tells it once, when another connection can already read the value.
TEST_F(DatabaseTest, EachCommittedWriteAndCheckpointIsReportedOnceTheFileHoldsIt) {
  auto stores = Stores::open(dir_.path(), *log_);
  std::vector<int> seenByAnotherReader;
  stores->onCommitted([&] {
    seenByAnotherReader.push_back(Stores::open(dir_.path(), *log_)->settings().getInt("AllCoin", -1));
  });
  stores->settings().setInt("AllCoin", 40);
  stores->settings().setInt("AllCoin", 55);
  stores->saves().saveIntArray("Missions", {1, 2});
  EXPECT_EQ(seenByAnotherReader, (std::vector<int>{40, 55, 55}));
  stores->checkpoint();
  EXPECT_EQ(seenByAnotherReader.size(), 4u);
  stores->onCommitted(nullptr);
  stores->settings().setInt("AllCoin", 60);
  EXPECT_EQ(seenByAnotherReader.size(), 4u);
}

// A browser's files live in memory, and an fsync there copies them out from inside SQLite:
// with the sync left to the commit listener, a checkpoint asks for none, and what was written
// still reaches the file.
TEST_F(DatabaseTest, SyncLeftToTheListenerAsksForNoFsyncAndStillWritesTheFile) {
  for (const bool leftToListener : {false, true}) {
    SCOPED_TRACE(leftToListener ? "left to the listener" : "SQLite's own");
    test::TempDir dir;
    test::FullDiskVfs files;  // passes every call through, counting the fsyncs
    {
      auto stores = Stores::open(dir.path(), *log_);
      int committed = 0;
      stores->onCommitted([&] { ++committed; });
      if (leftToListener) stores->leaveSyncToListener();
      const int syncsBefore = files.syncs();
      stores->settings().setInt("AllCoin", 70);
      stores->checkpoint();
      EXPECT_EQ(committed, 2);
      if (leftToListener) EXPECT_EQ(files.syncs(), syncsBefore);
      else EXPECT_GT(files.syncs(), syncsBefore);
    }
    EXPECT_EQ(Stores::open(dir.path(), *log_)->settings().getInt("AllCoin", -1), 70);
  }
}

}  // namespace
}  // namespace sky
