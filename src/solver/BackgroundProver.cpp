/*
 * A single worker thread proves the folder's levels while other threads ask for plans; the queue,
 * the request, the plans and the stop flag are shared under mutex_. run picks a level, proves it
 * with the lock released, then records the result and wakes the waiters. A level that is not won
 * leaves the queue as well, so neither pending nor planned means it was tried without success.
 */
#include "solver/BackgroundProver.h"

#include <chrono>
#include <sstream>

#include "game/levels/LevelFile.h"

namespace sky::solver {

BackgroundProver::BackgroundProver(std::filesystem::path dir, SolverOptions options,
                                   std::function<void(const std::string&)> done)
    : dir_(std::move(dir)), options_(options), done_(std::move(done)) {
  for (int n : levelNumbersIn(dir_)) toProve_.insert(n);
}

void BackgroundProver::start() {
  std::call_once(started_, [this] { worker_ = std::thread([this] { run(); }); });
}

BackgroundProver::~BackgroundProver() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The worker uses the members, so it must end before they are destroyed. It is not joinable if
  // it was never started.
  if (worker_.joinable()) worker_.join();
}

std::optional<Plan> BackgroundProver::plan(int level) const {
  std::lock_guard lock(mutex_);
  const auto it = plans_.find(level);
  if (it == plans_.end()) return std::nullopt;
  return it->second;
}

bool BackgroundProver::pending(int level) {
  start();
  std::lock_guard lock(mutex_);
  if (!toProve_.contains(level)) return false;
  // A newer request replaces an earlier one; the level under way is finished first.
  wanted_ = level;
  return true;
}

void BackgroundProver::waitFor(int level, const std::function<bool()>& stop) {
  start();
  std::unique_lock lock(mutex_);
  if (!toProve_.contains(level)) return;
  wanted_ = level;
  // Looks up every tenth of a second, so a stop request is seen while a long proof runs.
  while (!changed_.wait_for(lock, std::chrono::milliseconds(100),
                            [this, level] { return !toProve_.contains(level) || stopping_; }))
    if (stop && stop()) return;
}

void BackgroundProver::run() {
  const auto started = std::chrono::steady_clock::now();
  std::size_t levels = 0;
  {
    std::lock_guard lock(mutex_);
    levels = toProve_.size();
  }
  for (;;) {
    int n = 0;
    {
      std::lock_guard lock(mutex_);
      if (stopping_ || toProve_.empty()) break;
      // wanted_ stays set after its level is done, hence the second check. With {2, 5, 9} left and
      // 5 wanted, the order is 5, 2, 9.
      n = wanted_ && toProve_.contains(*wanted_) ? *wanted_ : *toProve_.begin();
    }
    std::optional<Plan> won;
    // Loading and proving run without the lock, so plan and pending do not wait for a long proof.
    // A file that does not parse counts as not won.
    if (LevelParse parsed = loadLevelFile(dir_, n); parsed.level)
      if (LevelProof proof = proveLevel(*parsed.level, n, options_); proof.won) won = std::move(proof.plan);
    {
      std::lock_guard lock(mutex_);
      // The plan is stored and the number removed under one lock; otherwise a caller could see a
      // won level as neither pending nor planned.
      if (won) plans_.emplace(n, std::move(*won));
      toProve_.erase(n);
    }
    changed_.notify_all();
  }
  std::size_t proven = 0;
  bool finished = false;
  {
    std::lock_guard lock(mutex_);
    proven = plans_.size();
    // The queue decides, not the stop flag: a stop that arrives after the last level still counts
    // as finished.
    finished = toProve_.empty();
  }
  if (!done_) return;
  std::ostringstream line;
  line << "autoplay: " << proven << " of " << levels << " levels proven in "
       << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s"
       << (finished ? "" : ", the rest left when the game ended");
  done_(line.str());
}

}  // namespace sky::solver
