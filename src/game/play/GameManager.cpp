/*
 * Keeps the mission counters in the save store and the red dot in step with them. An event reloads
 * the counters, raises one, stores them and ends in ReceiveHint, which reloads the claimed flags
 * and compares both with the targets. The members serve as the fallback while a key is absent.
 */
#include "game/play/GameManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/store/SaveStore.h"
#include "game/state/Counts.h"

namespace sky {

Published<GameManager> GameManager::instance;

namespace {

constexpr std::size_t kMissions = 4;

// A stored array of another length, or not an array of this kind, keeps what it holds of
// the four elements; the rest take their defaults.
template <class T>
std::vector<T> fitToFour(std::vector<T> loaded, bool wrongKind, const char* key, bool& reported, World& world) {
  if (!wrongKind && loaded.size() == kMissions) return loaded;
  // The flag belongs to the caller, one per array, so repeated loads warn only once.
  if (!reported) {
    reported = true;
    world.log().warn("Saved \"{}\" is {}; the missing missions read as not started", key,
                     wrongKind ? "not an array of its kind" : std::to_string(loaded.size()) + " elements long, not 4");
  }
  if (wrongKind) loaded.clear();
  // Cuts or fills to four: {3, 7} becomes {3, 7, 0, 0}, and of six elements the first four stay.
  loaded.resize(kMissions, T{});
  return loaded;
}

}  // namespace

std::vector<int> GameManager::loadCounters(const std::vector<int>& fallback) {
  SaveStore& saves = world().saves();
  if (!saves.hasKey("nowMissionState")) return fallback;
  const std::vector<int> loaded = saves.loadIntArray("nowMissionState", {});
  // An empty result may be a stored empty array or a value of another kind. Loading again with a
  // different fallback tells them apart: if {-1} comes back, nothing readable was there.
  const bool wrongKind = loaded.empty() && saves.loadIntArray("nowMissionState", {-1}) == std::vector<int>{-1};
  return fitToFour(loaded, wrongKind, "nowMissionState", countersReported_, world());
}

std::vector<bool> GameManager::loadClaimed(const std::vector<bool>& fallback) {
  SaveStore& saves = world().saves();
  if (!saves.hasKey("missionStateBool")) return fallback;
  const std::vector<bool> loaded = saves.loadBoolArray("missionStateBool", {});
  // The same probe; a stored {true} is not mistaken for the fallback, as its first load is not
  // empty.
  const bool wrongKind = loaded.empty() && saves.loadBoolArray("missionStateBool", {true}) == std::vector<bool>{true};
  return fitToFour(loaded, wrongKind, "missionStateBool", claimedReported_, world());
}

void GameManager::awake() {
  if (!instance) instance = this;
  nowMissionState = loadCounters({0, 0, 0, 0});
}

void GameManager::start() { ReceiveHint(); }

void GameManager::SetMissionStates(int types) {
  // Reloaded before raising, so a count stored since the last load is not overwritten by an older
  // copy.
  nowMissionState = loadCounters(nowMissionState);
  if (types < 0 || static_cast<std::size_t>(types) >= nowMissionState.size()) return;
  int& counter = nowMissionState[static_cast<std::size_t>(types)];
  counter = counts::add(counter, 1);
  world().saves().saveIntArray("nowMissionState", nowMissionState);
  ReceiveHint();
}

void GameManager::ReceiveHint() {
  missionStateBool = loadClaimed(missionStateBool);
  // The first mission that is reached and unclaimed lights the dot and ends the search. With
  // counters {1, 4, 0, 0}, mission 0 lights it until claimed; after that no target is met and the
  // dot goes off.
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
