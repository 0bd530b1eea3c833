// The skin state shared by the shop, the gift boxes, the daily reward and the
// level's planes: the current pick and every unlocked skin number. Static, one per
// world: it outlives level loads.
#pragma once

#include <vector>

#include "engine/core/WorldLocal.h"
#include "game/look/SkinLook.h"

namespace sky {

class Log;
class SettingsStore;

class SaveData {
 public:
  SaveData() = delete;

  static WorldLocal<int> finalPick;                    // the current skin number in memory
  static WorldLocal<std::vector<int>> unlockRoleSkin;  // unlocked skin numbers, each once, in unlock order

  // finalPick := the stored "FinalPick". A stored number that is no skin (a damaged or
  // hand-edited store) shows skin 0 and says so in `log`; the store keeps it until a pick.
  static void GetCurSkin(const SettingsStore& settings, Log* log = nullptr);
  // finalPick := NewPick, then stored as "FinalPick".
  static void SetNewData(SettingsStore& settings, int NewPick);
  // Adds index * 9 + slot for each slot of `target` not yet listed.
  static void GetUnlockRoleSkin(int index, const std::vector<int>& target);
  // Adds target + index * 9.
  static void SetUnlockRoleSkin(int index, int target);
  // Back to the values of a fresh world (for tests).
  static void ResetForNewRun();
};

}  // namespace sky
