// The four missions' descriptions in the five interface languages; element i of each
// list describes mission i (0 levels won, 1 levels ended, 2 advert buttons, 3 levels lost).
#pragma once

#include <string>
#include <vector>

namespace sky {

struct MissionData {
  std::vector<std::string> missionText_cn;
  std::vector<std::string> missionText_en;
  std::vector<std::string> missionText_ar;
  std::vector<std::string> missionText_id;
  std::vector<std::string> missionText_pt;

  // The list of language index `language` (0 English, 1 Chinese, 2 Arabic, 3 Indonesian,
  // 4 Portuguese; anything else Portuguese, as the language test answers).
  const std::vector<std::string>& texts(int language) const;

  // The game's own texts.
  static MissionData authored();
};

}  // namespace sky
