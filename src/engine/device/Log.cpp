#include "engine/device/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <system_error>

#include "engine/device/MemorySink.h"

namespace sky {

namespace {

constexpr std::size_t kLogFileBytes = 1024 * 1024;
constexpr std::size_t kLogFilesKept = 3;
constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

const std::vector<std::string> kNoLines;

spdlog::string_view_t toSpdlog(std::string_view text) { return {text.data(), text.size()}; }

// The rotating file, or null when the folder cannot hold it; why goes into `problem`.
spdlog::sink_ptr openLogFile(const std::filesystem::path& dataDir, std::string& problem) {
  std::error_code ignored;
  std::filesystem::create_directories(dataDir, ignored);
  const auto file = dataDir / "skylanes.log";
  try {
    return std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kLogFileBytes,
                                                                  kLogFilesKept);
  } catch (const spdlog::spdlog_ex& e) {
    problem = fmt::format("Cannot write the log file {} ({}); logging to stderr only. "
                          "Make the data folder writable or pass another --data-dir.",
                          file.string(), e.what());
    return nullptr;
  }
}

}  // namespace

Log::Log(std::shared_ptr<spdlog::logger> logger, std::shared_ptr<MemorySink> memory)
    : logger_(std::move(logger)), memory_(std::move(memory)) {}

Log::~Log() = default;

std::unique_ptr<Log> Log::create(const std::filesystem::path& dataDir) {
  std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  sinks.front()->set_level(spdlog::level::info);
  std::string problem;
  if (auto file = openLogFile(dataDir, problem)) {
    file->set_level(spdlog::level::debug);
    sinks.push_back(std::move(file));
  }
  auto logger = std::make_shared<spdlog::logger>("skylanes", sinks.begin(), sinks.end());
  logger->set_pattern(kPattern);
  logger->set_level(spdlog::level::debug);
  logger->flush_on(spdlog::level::info);  // a crash right after a line still leaves it in the file
  std::unique_ptr<Log> log(new Log(std::move(logger), nullptr));
  if (!problem.empty()) log->warn(problem);
  return log;
}

std::unique_ptr<Log> Log::forTests() {
  auto memory = std::make_shared<MemorySink>();
  auto logger = std::make_shared<spdlog::logger>("skylanes-test", memory);
  logger->set_level(spdlog::level::info);
  return std::unique_ptr<Log>(new Log(std::move(logger), std::move(memory)));
}

const std::vector<std::string>& Log::lines() const { return memory_ ? memory_->lines() : kNoLines; }

void Log::keepDebugLines() {
  if (memory_) logger_->set_level(spdlog::level::debug);
}

void Log::clearLines() {
  if (memory_) memory_->clear();
}

void Log::debug(std::string_view text) { logger_->log(spdlog::level::debug, toSpdlog(text)); }
void Log::info(std::string_view text) { logger_->log(spdlog::level::info, toSpdlog(text)); }
void Log::warn(std::string_view text) { logger_->log(spdlog::level::warn, toSpdlog(text)); }
void Log::error(std::string_view text) { logger_->log(spdlog::level::err, toSpdlog(text)); }

}  // namespace sky
