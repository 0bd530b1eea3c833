// The entry point the level's buttons call for adverts.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class Middleware : public Behaviour {
 public:
  static Published<Middleware> adInhere;

  void ShowRewardAd(const std::string& rewardAdType);
  void ShowInterstitialAd();

 protected:
  void awake() override { adInhere = this; }
};

}  // namespace sky
