// The log's rotating file, opened without following a link (a planted skylanes.log link
// never makes the game append to another file) and made private, even when it existed.
// Past its size it moves to NAME.1.log (older ones one number up, the oldest dropped).
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

namespace sky {

class LogFile : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // The file `path` (made 0600); null with why in `problem` when it is a link, not a
  // regular file, or cannot be opened.
  static std::shared_ptr<LogFile> open(const std::filesystem::path& path, std::size_t maxBytes, std::size_t filesKept,
                                       std::string& problem);
  ~LogFile() override;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override;
  void flush_() override {}

 private:
  LogFile(std::filesystem::path path, std::size_t maxBytes, std::size_t filesKept, int fd, std::size_t size);
  void rotate();

  const std::filesystem::path path_;
  const std::size_t maxBytes_, filesKept_;
  int fd_;
  std::size_t size_;
};

// "skylanes.log" numbered `index`: "skylanes.2.log" (0: the file itself).
std::filesystem::path numberedLogFile(const std::filesystem::path& path, std::size_t index);

}  // namespace sky
