#include "engine/core/WorldLocal.h"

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
// A plain array: a thread-local with a destructor registers it under the dynamic loader's
// lock, which the window's thread holds for tens of milliseconds while loading its GL driver.
struct EnteredList {
  static constexpr int kKept = 16;  // past that, the oldest is forgotten
  Entry entries[kKept]{};
  int count = 0;

  void erase(std::uint64_t id) {
    int kept = 0;
    for (int i = 0; i < count; ++i)
      if (entries[i].id != id) entries[kept++] = entries[i];
    count = kept;
  }
  void push(const Entry& e) {
    if (count == kKept) erase(entries[0].id);
    entries[count++] = e;
  }
};
constinit thread_local EnteredList tEntered;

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
  tEntered.erase(id_);
  if (current_ != this) return;
  current_ = nullptr;
  while (tEntered.count > 0) {
    const Entry& last = tEntered.entries[tEntered.count - 1];
    if (isLive(last.id)) {
      current_ = last.locals;
      return;
    }
    --tEntered.count;
  }
}

WorldLocals& WorldLocals::threadsOwn() {
  static thread_local WorldLocals own{ThreadsOwn{}};
  return own;
}

void WorldLocals::makeCurrent() {
  current_ = this;
  if (tEntered.count > 0 && tEntered.entries[tEntered.count - 1].id == id_) return;
  tEntered.erase(id_);
  tEntered.push({this, id_});
}

}  // namespace sky
