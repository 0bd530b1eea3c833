// Delayed calls: a behaviour's own operation run after N seconds of game time.
// They keep their time while the object is inactive and end with the behaviour.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

namespace sky {

class Behaviour;

class Scheduler {
 public:
  // Queues `call` for game time `dueAt`; `name` identifies it for cancel and the log.
  void schedule(const Behaviour& owner, double dueAt, std::string name, std::function<void()> call);
  void cancel(const Behaviour& owner);
  void cancel(const Behaviour& owner, std::string_view name);
  bool pending(const Behaviour& owner, std::string_view name) const;
  bool pending(const Behaviour& owner) const;
  // Runs every call due at `now`, earliest first. Calls queued while running wait a frame.
  void runDue(double now);
  std::size_t count() const { return calls_.size(); }

 private:
  struct Call {
    double dueAt;
    std::uint64_t seq;
    const Behaviour* owner;
    Handle<Behaviour> ownerAlive;
    std::string name;
    std::function<void()> call;
  };
  std::vector<Call> calls_;  // kept sorted by (dueAt, seq)
  std::uint64_t nextSeq_ = 0;
};

}  // namespace sky
