// The binding to the ad network SDK: creates, loads, shows and reloads the
// banner, the interstitial and the rewarded advert, and turns the SDK's
// events into calls on the ad facade.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

namespace sky {

class Advert;

// The six ad unit identifiers, settings of the build.
struct AdUnits {
  std::string banner, interstitial, rewarded;
  static AdUnits release();
  static AdUnits test();
};

class AdMobManager : public Behaviour {
 public:
  AdMobManager();
  ~AdMobManager() override;

  std::unique_ptr<Advert> bannerView;
  std::unique_ptr<Advert> interstitialAd;
  std::unique_ptr<Advert> rewardedAd;
  bool adIsRelease = false;  // release identifiers, or the test ones

  void Init();
  void ShowRewardedAd();
  void ShowInterstitialAd();
  void RequestBannerAd();
  void RequestAndLoadInterstitialAd();
  void RequestAndLoadRewardedAd();

  // SDK event handlers.
  void HandleInitCompleteAction();
  void HandleBannerAdLoad();
  void HandleInterstitialAdOpen();
  void HandleInterstitialAdClosed();
  void HandleRewardedAdClosed();
  void HandleShowResult();
  void HandleLoaded();
  void HandleFailedToLoad();
  void HandleOpen();
  // Reloads the rewarded advert five game seconds after a failed load.
  Routine RewardIsLoad();

 protected:
  void awake() override;

 private:
  AdUnits units() const { return adIsRelease ? AdUnits::release() : AdUnits::test(); }
};

}  // namespace sky
