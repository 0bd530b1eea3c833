// Runs the frame routines of one world: starts them, resumes the ones whose
// wait is over, and ends them with their owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/time/Routine.h"

namespace sky {

class Behaviour;
class FrameClock;

class RoutineRunner {
 public:
  using Id = std::uint64_t;

  RoutineRunner() = default;
  // Waits are measured on `clock` (its world's frame clock), given before the first start.
  void useClock(const FrameClock& clock) { clock_ = &clock; }
  ~RoutineRunner();

  // Runs `routine` at once up to its first wait; returns 0 if it already ended.
  Id start(Behaviour& owner, Routine routine);
  void stop(Id id);
  void stopAll(const Behaviour& owner);
  bool running(Id id) const;
  // Resumes every routine whose wait is over. Called once a frame.
  void tick();
  // Where an error escaping a routine is reported.
  void onError(std::function<void(const std::string&)> report) { report_ = std::move(report); }
  std::size_t count() const;
  // Ends every routine at once (the world is going away).
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Id id = 0;
    const Behaviour* owner = nullptr;
    Handle<Behaviour> ownerAlive;
    Routine routine;
    std::unique_ptr<RoutineState> state;
    bool running = false;
    bool ended = false;
  };
  void resume(Entry& e);
  bool due(const Entry& e) const;
  void sweep();

  const FrameClock* clock_ = nullptr;
  std::vector<std::unique_ptr<Entry>> entries_;
  Id nextId_ = 1;
  int depth_ = 0;
  std::function<void(const std::string&)> report_;
};

}  // namespace sky
