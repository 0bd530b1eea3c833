/*
 * Passes advert requests on, rewarded ones to AdsManager and interstitials to its adMob, and drops
 * a request whose target is not set.
 */
#include "game/play/Middleware.h"

#include "game/play/AdMobManager.h"
#include "game/play/AdsManager.h"

namespace sky {

Published<Middleware> Middleware::adInhere;

void Middleware::ShowRewardAd(const std::string& rewardAdType) {
  if (AdsManager::instance) AdsManager::instance->ShowRewardedAd(rewardAdType);
}

void Middleware::ShowInterstitialAd() {
  if (AdsManager::instance && AdsManager::instance->adMob) AdsManager::instance->adMob->ShowInterstitialAd();
}

}  // namespace sky
