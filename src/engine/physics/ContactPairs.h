// The pairs of colliders touching after the last physics step, and what began
// and ended since. Pairs are kept sorted by the colliders' ids, so reports
// come in the same order on every run.
#pragma once

#include <cstdint>
#include <vector>

namespace sky {

class Collider;

struct ContactPair {
  std::uint32_t idA = 0;  // idA < idB
  std::uint32_t idB = 0;
  Collider* a = nullptr;
  Collider* b = nullptr;
  bool trigger = false;   // either collider is a trigger

  std::uint64_t key() const { return std::uint64_t{idA} << 32 | idB; }
};

class ContactPairs {
 public:
  struct Changes {
    std::vector<ContactPair> began;
    std::vector<ContactPair> ended;
  };

  // Takes this step's touching pairs (any order, repeats allowed) and the pairs a
  // fast mover crossed during the step; a crossed pair counts as touching unless
  // it was touching already (then its end is not put off by the sweep).
  Changes update(std::vector<ContactPair> touching, const std::vector<ContactPair>& crossed);
  // Drops every pair of `collider` without reporting an end: it was switched off or is gone.
  void forget(const Collider& collider);
  void clear() { pairs_.clear(); }
  std::size_t size() const { return pairs_.size(); }

 private:
  std::vector<ContactPair> pairs_;  // sorted by key
};

}  // namespace sky
