#include "platform/core/WorldLocal.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace sky {

namespace {

struct Entry {
  WorldLocals* locals;
  std::uint64_t id;
};

// Registries entered outermost on this thread, the latest last: when the current one ends,
// the one before it takes over (a solver's world made and ended beside a running game).
thread_local std::vector<Entry> tEntered;

// Registries alive in the process, by id: one ended on another thread is never taken over.
std::mutex liveMutex;
std::unordered_set<std::uint64_t> live;
std::atomic<std::uint64_t> lastId{0};

bool isLive(std::uint64_t id) {
  std::lock_guard lock(liveMutex);
  return live.contains(id);
}

}  // namespace

WorldLocals::WorldLocals() : id_(lastId.fetch_add(1, std::memory_order_relaxed) + 1) {
  std::lock_guard lock(liveMutex);
  live.insert(id_);
}

WorldLocals::~WorldLocals() {
  if (id_ == 0) return;  // a thread's own: never entered
  {
    std::lock_guard lock(liveMutex);
    live.erase(id_);
  }
  std::erase_if(tEntered, [this](const Entry& e) { return e.id == id_; });
  if (current_ != this) return;
  current_ = nullptr;
  while (!tEntered.empty()) {
    if (isLive(tEntered.back().id)) {
      current_ = tEntered.back().locals;
      return;
    }
    tEntered.pop_back();
  }
}

WorldLocals& WorldLocals::threadsOwn() {
  static thread_local WorldLocals own{ThreadsOwn{}};
  return own;
}

void WorldLocals::makeCurrent() {
  current_ = this;
  if (!tEntered.empty() && tEntered.back().id == id_) return;
  std::erase_if(tEntered, [this](const Entry& e) { return e.id == id_; });
  tEntered.push_back({this, id_});
}

}  // namespace sky
