// An spdlog sink that keeps each message text in memory, for tests to read back.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace sky {

class MemorySink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // The kept texts; read them only while no other thread is logging.
  const std::vector<std::string>& lines() const { return lines_; }
  void clear();

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override;
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

}  // namespace sky
