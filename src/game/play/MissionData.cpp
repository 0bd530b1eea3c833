/*
 * Holds the mission descriptions for each language and picks one list by language index.
 */
#include "game/play/MissionData.h"

namespace sky {

// The reference points into this object, so it must not outlive it.
const std::vector<std::string>& MissionData::texts(int language) const {
  switch (language) {
    case 0: return missionText_en;
    case 1: return missionText_cn;
    case 2: return missionText_ar;
    case 3: return missionText_id;
    default: return missionText_pt;
  }
}

// The 10 and the 5 in these texts repeat Mission::missionComplete {1, 10, 1, 5}; changing a target
// means changing all five lists.
MissionData MissionData::authored() {
  MissionData d;
  d.missionText_en = {"Win a level", "Finish 10 levels, won or lost", "Watch an ad", "Lose 5 levels"};
  d.missionText_cn = {"赢得一关", "完成10关（输赢都算）", "观看一次广告", "失败5关"};
  d.missionText_ar = {"اربح مرحلة", "أنهِ 10 مراحل، فوزًا أو خسارة", "شاهد إعلانًا", "اخسر 5 مراحل"};
  d.missionText_id = {"Menangkan satu level", "Selesaikan 10 level, menang atau kalah", "Tonton satu iklan",
                      "Kalah di 5 level"};
  d.missionText_pt = {"Vença uma fase", "Termine 10 fases, vencendo ou perdendo", "Assista a um anúncio",
                      "Perca 5 fases"};
  return d;
}

}  // namespace sky
