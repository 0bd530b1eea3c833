/*
 * Serves levels by seed and number from a map that one worker thread fills. level() records the
 * key wanted and wakes run(), which picks a job through nextJob(), builds it in make() and files
 * the result under made_ or failed_. One mutex guards the shared maps, the wanted key and the stop
 * flag, and the one condition variable wakes both the worker and a blocked caller.
 */
#include "solver/EndlessProver.h"

#include "game/levels/LevelBuilder.h"
#include "solver/GeneratedLevel.h"

namespace sky::solver {

EndlessProver::EndlessProver(bool waits) : waits_(waits) {}

EndlessProver::~EndlessProver() {
  {
    // Set under the lock, so the worker cannot miss the notice between testing its condition and
    // going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<const Template> EndlessProver::make(Key key) {
  std::optional<ProvenLevel> proven = makeProvenLevel(key.first, key.second);
  if (!proven) return nullptr;
  // The template's builder shares ownership of the level data, which therefore lives as long as
  // any copy of that builder.
  auto data = std::make_shared<const LevelData>(std::move(proven->level));
  return std::make_shared<const Template>(
      Template{"Endless" + std::to_string(key.second), [data](GameObject& root) { buildLevel(root, *data); }});
}

std::shared_ptr<const Template> EndlessProver::level(std::uint64_t seed, int number) {
  const Key key{seed, number};
  std::call_once(started_, [this] { worker_ = std::thread([this] { run(); }); });
  std::unique_lock lock(mutex_);
  if (!wanted_ || *wanted_ != key) {
    wanted_ = key;
    // Only the run asked about is kept, and of it the levels from this one on.
    std::erase_if(made_, [&](const auto& e) { return e.first.first != seed || e.first.second < number; });
    changed_.notify_all();
  }
  if (waits_)
    changed_.wait(lock, [&] { return made_.contains(key) || failed_.contains(key) || stopping_; });
  const auto it = made_.find(key);
  return it == made_.end() ? nullptr : it->second;
}

bool EndlessProver::failed(std::uint64_t seed, int number) {
  std::lock_guard lock(mutex_);
  return failed_.contains({seed, number});
}

std::optional<EndlessProver::Key> EndlessProver::nextJob() const {
  if (!wanted_) return std::nullopt;
  // With level 3 wanted this yields 3, then 4, then nothing until another level is asked for.
  for (const Key& k : {*wanted_, Key{wanted_->first, wanted_->second + 1}})
    if (!made_.contains(k) && !failed_.contains(k)) return k;
  return std::nullopt;
}

void EndlessProver::run() {
  for (;;) {
    Key job;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || nextJob().has_value(); });
      if (stopping_) return;
      job = *nextJob();
    }
    // Made without the lock, so level() and failed() can answer while a proof is running.
    std::shared_ptr<const Template> made = make(job);
    {
      std::lock_guard lock(mutex_);
      if (made)
        made_.emplace(job, std::move(made));
      else
        failed_.insert(job);
    }
    changed_.notify_all();
  }
}

}  // namespace sky::solver
