// The diagnostic log: UTF-8 lines to stderr and a size-bounded rotating file, or, in tests,
// to an in-memory list that asserts can read. Each Log owns its logger, so games don't share one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace sky {

class MemorySink;

class Log {
 public:
  // stderr plus "skylanes.log" in dataDir (1 MiB per file, 3 older ones kept; opened without
  // following a link, made private); debug lines only in the file. A line is at most 16 KiB.
  static std::unique_ptr<Log> create(const std::filesystem::path& dataDir);
  // In-memory only; lines() returns what was written.
  static std::unique_ptr<Log> forTests();

  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Message texts written so far, without time or level. Only a test log keeps them;
  // for the others this is always empty, so a long run does not grow in memory.
  const std::vector<std::string>& lines() const;
  void clearLines();
  // A test log keeps info lines and above; this has it keep debug lines too.
  void keepDebugLines();

  // Debug lines go to the file only (a library's own chatter, such as the sound driver's).
  void debug(std::string_view text);
  void info(std::string_view text);
  void warn(std::string_view text);
  void error(std::string_view text);

  template <class... Args>
  void info(fmt::format_string<Args...> format, Args&&... args) {
    info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class... Args>
  void warn(fmt::format_string<Args...> format, Args&&... args) {
    warn(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class... Args>
  void error(fmt::format_string<Args...> format, Args&&... args) {
    error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }

 private:
  Log(std::shared_ptr<spdlog::logger> logger, std::shared_ptr<MemorySink> memory);
  void write(int level, std::string_view text);  // an spdlog level; a huge text cut short

  std::shared_ptr<spdlog::logger> logger_;
  std::shared_ptr<MemorySink> memory_;  // set only for a test log
};

}  // namespace sky
