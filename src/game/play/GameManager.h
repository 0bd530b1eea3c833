// Owns the four mission counters and claimed flags: raises a counter when its
// event happens and shows the red dot while some mission can be claimed.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class GameManager : public Behaviour {
 public:
  static Published<GameManager> instance;

  std::vector<int> nowMissionState{0, 0, 0, 0};        // counters
  std::vector<bool> missionStateBool{false, false, false, false};  // claimed flags
  const std::vector<int> missionCompleteInt{1, 10, 1, 5};  // targets
  Handle<GameObject> redPoint;                          // the red dot on the missions entry

  // Raises counter `types` (0 won, 1 ended, 2 advert pressed, 3 lost) and stores it.
  void SetMissionStates(int types);
  // Reloads the claimed flags and shows the red dot if a mission can be claimed.
  void ReceiveHint();

 protected:
  void awake() override;
  void start() override;

 private:
  // The stored arrays, always four elements; `fallback` when nothing is stored.
  std::vector<int> loadCounters(const std::vector<int>& fallback);
  std::vector<bool> loadClaimed(const std::vector<bool>& fallback);
  bool countersReported_ = false;
  bool claimedReported_ = false;
};

}  // namespace sky
