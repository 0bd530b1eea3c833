#include "engine/store/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sky {

std::unique_ptr<DataDirLock> DataDirLock::acquire(const std::filesystem::path& dataDir, std::string& problem,
                                                  bool& inUse) {
  inUse = false;
  const std::filesystem::path file = dataDir / "skylanes.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  bool writable = fd >= 0;
  // A lock file the user made read-only, or one on a read-only file system, still locks: flock
  // needs no write access. Only the holder's process number cannot be written into it then.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    const int error = errno;
    problem = "skylanes: cannot lock the data folder " + dataDir.string() + " (" + file.string() + ": " +
              (error == ELOOP ? std::string("a symbolic link") : std::string(std::strerror(error))) + ")";
    return nullptr;
  }
  // A folder (or a device) of that name would lock nothing another program agrees on.
  if (struct stat st{}; ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    problem = "skylanes: cannot lock the data folder " + dataDir.string() + " (" + file.string() +
              ": not a regular file)";
    return nullptr;
  }
  if (writable) ::fchmod(fd, S_IRUSR | S_IWUSR);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    // The holder wrote its process id into the file when it took the lock.
    char pid[32] = {};
    const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
    std::string holder = n > 0 ? std::string(pid, static_cast<std::size_t>(n)) : "";
    holder = holder.substr(0, holder.find('\n'));  // its first line: a longer number may follow while it is written
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    ::close(fd);
    inUse = error == EWOULDBLOCK;
    if (inUse)
      problem = "skylanes: the data folder " + dataDir.string() + " is in use by another Skylanes" +
                (holder.empty() ? "" : " (process " + holder + ")") + "; close it, or pass another --data-dir";
    else
      problem = "skylanes: cannot lock the data folder " + dataDir.string() + " (" + std::strerror(error) + ")";
    return nullptr;
  }
  // Written over the last holder's number, then cut to length: emptying the file first
  // costs ext4 half a millisecond of every start.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (writable && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()))
    (void)!::ftruncate(fd, static_cast<off_t>(pid.size()));
  return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() { ::close(fd_); }  // closing lets go of the lock

}  // namespace sky
