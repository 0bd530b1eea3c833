#include "engine/base/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace sky {

bool readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                     std::string& problem) {
  text.clear();
  // Opened without waiting (a FIFO with no writer would block the open for ever), then
  // refused unless it is a regular file: a FIFO or a device is never read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    problem = errno == EISDIR ? "is a folder, not a file" : "cannot be read";
    return false;
  }
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    problem = !known                   ? "cannot be read"
              : S_ISDIR(info.st_mode) ? "is a folder, not a file"
                                      : "is not a regular file (a FIFO, device or socket)";
    ::close(fd);
    return false;
  }
  // Reads one byte past the bound, so a longer file (or one still growing) is seen as such;
  // a piece at a time, so a small file costs no more memory than it holds.
  constexpr std::size_t kPiece = 64 * 1024;
  const std::size_t limit = maxBytes + 1;
  bool failed = false;
  while (text.size() < limit) {
    const std::size_t had = text.size();
    const std::size_t want = std::min(kPiece, limit - had);
    text.resize(had + want);
    const ssize_t got = ::read(fd, text.data() + had, want);
    if (got < 0 && errno == EINTR) {
      text.resize(had);
      continue;
    }
    if (got < 0) {
      failed = true;
      break;
    }
    text.resize(had + static_cast<std::size_t>(got));
    if (got == 0) break;  // the end of the file
  }
  ::close(fd);
  if (failed) {
    problem = "cannot be read";
    text.clear();
    return false;
  }
  if (text.size() > maxBytes) {
    problem = "is longer than " + std::to_string(maxBytes) + " bytes";
    text.clear();
    return false;
  }
  return true;
}

}  // namespace sky
