// Makes and proves the levels of endless runs on a worker thread while the game runs: the
// level the run asks for first, then the one after it, so the next level is ready before
// the player has finished the current one. The solver's worlds are its own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "game/play/EndlessSource.h"

namespace sky::solver {

class EndlessProver : public EndlessSource {
 public:
  // `waits`: a level asked for is made there and then, blocking (a headless run, which has
  // no real time to show a spinner meanwhile, so plays the same every time).
  explicit EndlessProver(bool waits = false);
  // Stops after the level under way.
  ~EndlessProver() override;
  EndlessProver(const EndlessProver&) = delete;
  EndlessProver& operator=(const EndlessProver&) = delete;

  std::shared_ptr<const Template> level(std::uint64_t seed, int number) override;
  bool failed(std::uint64_t seed, int number) override;

 private:
  using Key = std::pair<std::uint64_t, int>;
  void run();
  std::optional<Key> nextJob() const;  // under the lock
  static std::shared_ptr<const Template> make(Key key);

  const bool waits_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<Key, std::shared_ptr<const Template>> made_;
  std::set<Key> failed_;
  std::optional<Key> wanted_;
  bool stopping_ = false;
  std::once_flag started_;
  std::thread worker_;
};

}  // namespace sky::solver
