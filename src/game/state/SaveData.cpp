/*
 * Holds the current skin and the unlocked skins in memory as single numbers, nine to a page. Only
 * the pick passes through the settings store here; the unlock list is filled by callers from page
 * records.
 */
#include "game/state/SaveData.h"

#include <algorithm>
#include <string>

#include "engine/device/Log.h"
#include "game/state/StoredKeys.h"

namespace sky {

WorldLocal<int> SaveData::finalPick{0};
WorldLocal<std::vector<int>> SaveData::unlockRoleSkin;

void SaveData::GetCurSkin(const SettingsStore& settings, Log* log) {
  finalPick = keys::read(settings, keys::FinalPick);
  if (finalPick >= 0 && finalPick < kSkinCount) return;
  if (log)
    log->warn("Stored FinalPick " + std::to_string(finalPick) + " is no skin (0 to " + std::to_string(kSkinCount - 1) +
              "): showing skin 0 until the player picks one");
  finalPick = 0;
}

// NewPick is stored unchecked; its range is tested when GetCurSkin reads it back.
void SaveData::SetNewData(SettingsStore& settings, int NewPick) {
  finalPick = NewPick;
  keys::write(settings, keys::FinalPick, NewPick);
}

void SaveData::GetUnlockRoleSkin(int index, const std::vector<int>& target) {
  for (int slot : target) {
    // Page 2, slot 4 gives 2 * 9 + 4 = 22.
    const int skin = index * 9 + slot;
    if (std::find(unlockRoleSkin.begin(), unlockRoleSkin.end(), skin) == unlockRoleSkin.end())
      unlockRoleSkin.push_back(skin);
  }
}

// Appends without searching the list, unlike GetUnlockRoleSkin.
void SaveData::SetUnlockRoleSkin(int index, int target) { unlockRoleSkin.push_back(target + index * 9); }

void SaveData::ResetForNewRun() {
  finalPick = 0;
  unlockRoleSkin.clear();
}

}  // namespace sky
