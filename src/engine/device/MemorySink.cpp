/*
 * Appends each message's payload under the base sink's mutex, which clear() also takes before
 * emptying the list.
 */
#include "engine/device/MemorySink.h"

namespace sky {

void MemorySink::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void MemorySink::sink_it_(const spdlog::details::log_msg& message) {
  lines_.emplace_back(message.payload.data(), message.payload.size());
}

}  // namespace sky
