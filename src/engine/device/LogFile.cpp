#include "engine/device/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace sky {

namespace {

// Appends to `path`, never through a link, never to a FIFO or device; -1 with why.
int openPrivate(const std::filesystem::path& path, std::size_t& size, std::string& problem) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                        S_IRUSR | S_IWUSR);
  if (fd < 0) {
    problem = errno == ELOOP ? "it is a link" : std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "it is not a regular file";
    ::close(fd);
    return -1;
  }
  ::fchmod(fd, S_IRUSR | S_IWUSR);  // an older log at 0644 is made private too
  size = static_cast<std::size_t>(info.st_size);
  return fd;
}

}  // namespace

std::filesystem::path numberedLogFile(const std::filesystem::path& path, std::size_t index) {
  if (index == 0) return path;
  std::filesystem::path numbered = path.parent_path() / path.stem();
  numbered += "." + std::to_string(index) + path.extension().string();
  return numbered;
}

std::shared_ptr<LogFile> LogFile::open(const std::filesystem::path& path, std::size_t maxBytes, std::size_t filesKept,
                                       std::string& problem) {
  // Older files kept from before are made private too (a link among them is left alone).
  for (std::size_t i = 1; i <= filesKept; ++i) {
    const int older = ::open(numberedLogFile(path, i).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (older < 0) continue;
    struct stat info {};
    if (::fstat(older, &info) == 0 && S_ISREG(info.st_mode)) ::fchmod(older, S_IRUSR | S_IWUSR);
    ::close(older);
  }
  std::size_t size = 0;
  const int fd = openPrivate(path, size, problem);
  if (fd < 0) return nullptr;
  return std::shared_ptr<LogFile>(new LogFile(path, maxBytes, filesKept, fd, size));
}

LogFile::LogFile(std::filesystem::path path, std::size_t maxBytes, std::size_t filesKept, int fd, std::size_t size)
    : path_(std::move(path)), maxBytes_(maxBytes), filesKept_(filesKept), fd_(fd), size_(size) {}

LogFile::~LogFile() {
  if (fd_ >= 0) ::close(fd_);
}

void LogFile::sink_it_(const spdlog::details::log_msg& message) {
  spdlog::memory_buf_t line;
  formatter_->format(message, line);
  if (size_ > 0 && size_ + line.size() > maxBytes_) rotate();
  if (fd_ < 0) return;  // the new file could not be made: the lines go to stderr only
  const char* at = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // a full disk: the line is lost, the game goes on
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  size_ += line.size() - left;
}

void LogFile::rotate() {
  ::close(fd_);
  fd_ = -1;
  // Renaming moves the names themselves, never what a link points to.
  std::error_code ignored;
  for (std::size_t i = filesKept_; i > 0; --i)
    std::filesystem::rename(numberedLogFile(path_, i - 1), numberedLogFile(path_, i), ignored);
  std::string problem;
  fd_ = openPrivate(path_, size_, problem);
}

}  // namespace sky
