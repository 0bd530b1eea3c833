// One running game per data folder: an advisory lock on "skylanes.lock" in it, held for the
// life of the object. A second program on the same folder learns it is in use (and by which
// process) instead of overwriting the first one's progress.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sky {

class DataDirLock {
 public:
  // The lock, or nullptr with one line for the user in `problem`: the folder is in use by
  // another program (`inUse`), or the lock cannot be held (no lock file can be made, or the
  // name is taken by a folder or a link). A read-only lock file still locks.
  static std::unique_ptr<DataDirLock> acquire(const std::filesystem::path& dataDir, std::string& problem, bool& inUse);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace sky
