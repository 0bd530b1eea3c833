/*
 * Owns one Advert for each format and passes their events on to AdsManager when one is published.
 * Init() starts the network and requests the rewarded advert and the interstitial at once, while
 * the banner waits for the initialisation callback. Closing either full-screen advert replaces it
 * with a freshly requested one. A rewarded load that fails while the device is online is tried
 * again later by the RewardIsLoad() routine.
 */
#include "game/play/AdMobManager.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/time/FrameClock.h"
#include "game/play/AdsManager.h"

#ifndef SKYLANES_AD_BANNER_RELEASE
// The banner release name alone guards all six: a build that defines it must define the other five
// too, or release() and test() won't compile.
#define SKYLANES_AD_BANNER_RELEASE "skylanes-banner-release"
#define SKYLANES_AD_INTERSTITIAL_RELEASE "skylanes-interstitial-release"
#define SKYLANES_AD_REWARDED_RELEASE "skylanes-rewarded-release"
#define SKYLANES_AD_BANNER_TEST "skylanes-banner-test"
#define SKYLANES_AD_INTERSTITIAL_TEST "skylanes-interstitial-test"
#define SKYLANES_AD_REWARDED_TEST "skylanes-rewarded-test"
#endif

namespace sky {

AdUnits AdUnits::release() {
  return {SKYLANES_AD_BANNER_RELEASE, SKYLANES_AD_INTERSTITIAL_RELEASE, SKYLANES_AD_REWARDED_RELEASE};
}

AdUnits AdUnits::test() { return {SKYLANES_AD_BANNER_TEST, SKYLANES_AD_INTERSTITIAL_TEST, SKYLANES_AD_REWARDED_TEST}; }

// The constructor and destructor are defined here, where Advert is a complete type; the header
// only declares it, and unique_ptr needs the full type to destroy one.
AdMobManager::AdMobManager() = default;
AdMobManager::~AdMobManager() = default;

void AdMobManager::awake() { world().keepAcrossLoads(gameObject()); }

void AdMobManager::Init() {
  world().adNetwork().initialize([this] { HandleInitCompleteAction(); });
  RequestAndLoadRewardedAd();
  RequestAndLoadInterstitialAd();
}

void AdMobManager::HandleInitCompleteAction() {
  // The request goes through runOnMainLoop() because it replaces bannerView, so that happens on
  // the main loop whatever context the initialisation callback arrives in.
  world().adNetwork().runOnMainLoop([this] { RequestBannerAd(); });
}

void AdMobManager::RequestBannerAd() {
  // The old banner is destroyed before the new one is built; the assignment alone would construct
  // the second while the first still existed.
  bannerView.reset();
  bannerView = std::make_unique<Advert>(world().adNetwork(), AdFormat::Banner, units().banner);
  bannerView->events().loaded = [this] { HandleBannerAdLoad(); };
  bannerView->load();
}

void AdMobManager::RequestAndLoadInterstitialAd() {
  interstitialAd = std::make_unique<Advert>(world().adNetwork(), AdFormat::Interstitial, units().interstitial);
  interstitialAd->events().opening = [this] { HandleInterstitialAdOpen(); };
  interstitialAd->events().closed = [this] { HandleInterstitialAdClosed(); };
  interstitialAd->load();
}

void AdMobManager::RequestAndLoadRewardedAd() {
  rewardedAd = std::make_unique<Advert>(world().adNetwork(), AdFormat::Rewarded, units().rewarded);
  // The handlers are set before load(), so an event raised during that call already finds its
  // handler.
  AdEvents& e = rewardedAd->events();
  e.loaded = [this] { HandleLoaded(); };
  e.failedToLoad = [this](const std::string&) { HandleFailedToLoad(); };
  e.opening = [this] { HandleOpen(); };
  e.userEarnedReward = [this] { HandleShowResult(); };
  e.closed = [this] { HandleRewardedAdClosed(); };
  rewardedAd->load();
}

void AdMobManager::ShowRewardedAd() {
  // A request with no loaded advert is dropped, not queued for when one arrives.
  if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

void AdMobManager::ShowInterstitialAd() {
  if (interstitialAd && interstitialAd->isLoaded()) interstitialAd->show();
}

void AdMobManager::HandleBannerAdLoad() {}

void AdMobManager::HandleInterstitialAdOpen() {
  if (AdsManager::instance) AdsManager::instance->HandleInterstitialAdOpen();
}

void AdMobManager::HandleInterstitialAdClosed() {
  if (AdsManager::instance) AdsManager::instance->HandleInterstitialAdClosed();
  RequestAndLoadInterstitialAd();
}

void AdMobManager::HandleRewardedAdClosed() {
  // AdsManager settles the reward of the closed advert before the next one is requested.
  if (AdsManager::instance) AdsManager::instance->HandleRewardedAdClosed();
  RequestAndLoadRewardedAd();
}

void AdMobManager::HandleShowResult() {
  if (AdsManager::instance) AdsManager::instance->HandleShowResult();
}

void AdMobManager::HandleLoaded() {
  if (AdsManager::instance) AdsManager::instance->HandleLoaded();
}

void AdMobManager::HandleFailedToLoad() {
  if (world().device().reachability() != Device::Reachability::NotReachable) startRoutine(RewardIsLoad());
  if (AdsManager::instance) AdsManager::instance->HandleFailedToLoad();
}

void AdMobManager::HandleOpen() {
  if (AdsManager::instance) AdsManager::instance->HandleOpen();
}

// Each round adds the current frame time to t and then waits that long, so the test comes after
// the time it counts. With frames of 0.5 s, t reaches 5.0 in the tenth round and the request goes
// out after ten waits. While the frame time is zero, t stands still and so does the retry.
Routine AdMobManager::RewardIsLoad() {
  float t = 0.0f;
  for (;;) {
    const float frame = world().time().deltaTime();
    t += frame;
    co_await WaitSeconds{frame};
    if (t >= 5.0f) {
      RequestAndLoadRewardedAd();
      co_return;
    }
  }
}

}  // namespace sky
