// The ad facade, one for the whole run on the object named "AD": keeps whether
// a rewarded advert is ready, tells the level's buttons when that changes,
// silences audio around adverts and pays a watched advert by its reward type.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class AdMobManager;

class AdsManager : public Behaviour {
 public:
  static Published<AdsManager> instance;
  using Handler = std::function<void(bool)>;
  using HandlerId = std::uint64_t;

  Handle<AdMobManager> adMob;   // the binding
  bool isFinish = false;        // the reward of the advert on screen has been earned
  bool isLoaded = false;        // a rewarded advert is ready
  bool bannerIsLoaded = false;  // kept for the banner; nothing sets it
  std::string adType;           // the reward type of the last request
  bool temp = false;            // the last isLoaded the frame check announced

  // The readiness event: handlers get isLoaded. Remove with the id add returned.
  HandlerId addRefreshAdBtn(Handler handler);
  void removeRefreshAdBtn(HandlerId id);
  std::size_t refreshAdBtnHandlers() const { return handlers_.size(); }

  void ShowRewardedAd(const std::string& type);
  void ShowInterstitialAd();
  void ShowAdBtn();
  void Reward();

  // Called by the binding.
  void HandleLoaded();
  void HandleFailedToLoad();
  void HandleOpen();
  void HandleShowResult();
  void HandleRewardedAdClosed();
  void HandleInterstitialAdOpen();
  void HandleInterstitialAdClosed();

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  void raise(bool loaded);
  void silence();
  std::vector<std::pair<HandlerId, Handler>> handlers_;
  HandlerId nextId_ = 1;
};

}  // namespace sky
