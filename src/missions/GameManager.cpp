/*
 * Counts progress per mission in the save store and shows redPoint while a mission has reached its
 * target but is not yet claimed. Each count change is loaded, raised and saved before ReceiveHint
 * rereads the claims and decides.
 */
#include "missions/GameManager.h"

#include "platform/core/World.h"
#include "shell/Counts.h"

namespace sky {

Handle<GameManager> GameManager::instance;

void GameManager::awake() {
  if (!instance) instance = this;
  nowMissionState = world().saves().loadIntArray("nowMissionState", {0, 0, 0, 0});
}

void GameManager::start() { ReceiveHint(); }

void GameManager::SetMissionStates(int types) {
  nowMissionState = world().saves().loadIntArray("nowMissionState", nowMissionState);
  if (types < 0 || static_cast<std::size_t>(types) >= nowMissionState.size()) return;
  int& counter = nowMissionState[static_cast<std::size_t>(types)];
  counter = counts::add(counter, 1);
  world().saves().saveIntArray("nowMissionState", nowMissionState);
  ReceiveHint();
}

void GameManager::ReceiveHint() {
  missionStateBool = world().saves().loadBoolArray("missionStateBool", missionStateBool);
  // An index past the end of missionCompleteInt counts as not reached, one past missionStateBool
  // as not claimed. The return on a hit matters: a later pass would switch the dot off again.
  for (std::size_t i = 0; i < nowMissionState.size(); ++i) {
    const bool reached = i < missionCompleteInt.size() && nowMissionState[i] >= missionCompleteInt[i];
    const bool claimed = i < missionStateBool.size() && missionStateBool[i];
    if (reached && !claimed) {
      if (redPoint) redPoint->setActive(true);
      return;
    }
    if (redPoint) redPoint->setActive(false);
  }
}

}  // namespace sky
