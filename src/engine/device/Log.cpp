/*
 * Builds spdlog loggers and funnels each message through write, which shortens an oversized text
 * before logging it. A normal log joins stderr with a rotating file and carries on with stderr
 * alone when the file cannot be opened. A test log has one memory sink instead, and the memory
 * pointer being set is what lines, clearLines and keepDebugLines go by.
 */
#include "engine/device/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <system_error>

#include "engine/device/LogFile.h"
#include "engine/device/MemorySink.h"

namespace sky {

namespace {

constexpr std::size_t kLogFileBytes = 1024 * 1024;
constexpr std::size_t kLogFilesKept = 3;
constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

// lines() returns a reference, so a log without a memory sink needs a lasting empty list to refer
// to.
const std::vector<std::string> kNoLines;

spdlog::string_view_t toSpdlog(std::string_view text) { return {text.data(), text.size()}; }

// The rotating file, or null when the folder cannot hold it; why goes into `problem`.
spdlog::sink_ptr openLogFile(const std::filesystem::path& dataDir, std::string& problem) {
  std::error_code ignored;
  // A failure here is left to show up when the file is opened, which gives the reason.
  std::filesystem::create_directories(dataDir, ignored);
  const auto file = dataDir / "skylanes.log";
  std::string why;
  if (auto sink = LogFile::open(file, kLogFileBytes, kLogFilesKept, why)) return sink;
  std::error_code none;
  const auto kind = std::filesystem::symlink_status(file, none).type();  // a link or a FIFO in the log's place
  const bool inTheWay = kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular;
  problem = fmt::format("Cannot write the log file {} ({}); logging to stderr only. {}", file.string(), why,
                        inTheWay ? "Remove what is in its place, or pass another --data-dir."
                                 : "Make the data folder writable or pass another --data-dir.");
  return nullptr;
}

// A line of at most kLongestLine bytes: one huge message never fills the log's files alone.
constexpr std::size_t kLongestLine = 16 * 1024;

// The result views either the text itself or cut, so both must outlive its use.
std::string_view bounded(std::string_view text, std::string& cut) {
  if (text.size() <= kLongestLine) return text;
  // If byte 16384 lies inside a character, the end steps back to that character's first byte,
  // dropping it whole.
  std::size_t end = kLongestLine;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole characters
  cut = fmt::format("{}... (cut, {} bytes)", text.substr(0, end), text.size());
  return cut;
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
  // The logger's own level is tested before the sinks' levels, so it must let debug through for
  // the file to get any.
  logger->set_level(spdlog::level::debug);
  logger->flush_on(spdlog::level::info);  // a crash right after a line still leaves it in the file
  std::unique_ptr<Log> log(new Log(std::move(logger), nullptr));
  // The file's failure can be reported only now that a logger exists; it reaches stderr.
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

void Log::write(int level, std::string_view text) {
  std::string cut;
  // The text is passed as a plain string, so braces in it are not read as format fields.
  logger_->log(static_cast<spdlog::level::level_enum>(level), toSpdlog(bounded(text, cut)));
}

void Log::debug(std::string_view text) { write(spdlog::level::debug, text); }
void Log::info(std::string_view text) { write(spdlog::level::info, text); }
void Log::warn(std::string_view text) { write(spdlog::level::warn, text); }
void Log::error(std::string_view text) { write(spdlog::level::err, text); }

}  // namespace sky
