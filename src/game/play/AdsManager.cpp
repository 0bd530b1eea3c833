/*
 * Stands between the game and AdMobManager: requests go down through ShowRewardedAd() and
 * ShowInterstitialAd(), and the binding's events come back through the Handle methods. A reward
 * takes two steps: HandleShowResult() marks it earned, and HandleRewardedAdClosed() pays it by the
 * adType of the last request. isLoaded holds the readiness; handlers hear of it from ShowAdBtn()
 * in scene 1 and from the change check in update().
 */
#include "game/play/AdsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/time/FrameClock.h"
#include "game/play/AdMobManager.h"
#include "game/play/Canvas.h"
#include "game/play/DailySignIn.h"
#include "game/play/Mission.h"
#include "game/play/RewardManager.h"
#include "game/sound/BGMManager.h"
#include "game/sound/SoundManager.h"

namespace sky {

Published<AdsManager> AdsManager::instance;

void AdsManager::awake() {
  instance = this;
  world().keepAcrossLoads(gameObject());
  if (!adMob) adMob = gameObject().getComponent<AdMobManager>();
}

void AdsManager::start() {
  if (adMob) adMob->Init();
}

// Ids count up from 1 and aren't reused, so a stale id can't remove a later handler.
AdsManager::HandlerId AdsManager::addRefreshAdBtn(Handler handler) {
  handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void AdsManager::removeRefreshAdBtn(HandlerId id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void AdsManager::raise(bool loaded) {
  const auto handlers = handlers_;  // a handler may withdraw itself
  for (const auto& [id, h] : handlers) h(loaded);
}

void AdsManager::update() {
  // temp is brought up to date even with no handlers, so one added later isn't told of an old
  // change. If isLoaded flips and flips back between two checks, nothing is raised here.
  if (isLoaded != temp) {
    if (!handlers_.empty()) raise(isLoaded);
    temp = isLoaded;
  }
}

void AdsManager::ShowAdBtn() {
  if (world().activeSceneIndex() == 1 && !handlers_.empty()) raise(isLoaded);
}

void AdsManager::ShowRewardedAd(const std::string& type) {
  // The type is stored before the advert shows, because the advert's events don't carry it and
  // Reward() needs it at closing.
  adType = type;
  if (adMob) adMob->ShowRewardedAd();
  isLoaded = false;
  ShowAdBtn();
}

void AdsManager::ShowInterstitialAd() {
  if (adMob) adMob->ShowInterstitialAd();
}

void AdsManager::silence() {
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->StopAudio();
  if (BGMManager::bgmManager && BGMManager::bgmManager->_audioSource) BGMManager::bgmManager->_audioSource->stop();
}

void AdsManager::HandleOpen() {
  silence();
  isLoaded = false;
  ShowAdBtn();
}

void AdsManager::HandleShowResult() {
  isFinish = true;
  world().log().info("广告看完了");
}

void AdsManager::HandleRewardedAdClosed() {
  if (BGMManager::bgmManager) BGMManager::bgmManager->AudioManager();
  // An advert closed before its reward was earned finds isFinish false and pays nothing. Clearing
  // the flag after payment keeps the next advert from being paid on this one's account.
  if (isFinish) {
    Reward();
    isFinish = false;
  }
}

void AdsManager::HandleInterstitialAdOpen() { silence(); }

void AdsManager::HandleInterstitialAdClosed() {
  // The time scale returns to 1 whatever it was before, so a game halted during the advert runs
  // on.
  world().time().setTimeScale(1.0f);
  if (BGMManager::bgmManager) BGMManager::bgmManager->AudioManager();
}

void AdsManager::HandleLoaded() {
  isLoaded = true;
  ShowAdBtn();
}

void AdsManager::HandleFailedToLoad() {
  isLoaded = false;
  ShowAdBtn();
}

// Pays nothing when adType matches no branch or the object that would pay isn't there.
void AdsManager::Reward() {
  world().log().info("广告看完adType" + adType);
  Canvas* canvas = Canvas::canvasInhere.get();
  if (adType == "PassLevel") {
    if (canvas) canvas->Reward();
  } else if (adType == "CoinsReward") {
    if (canvas) canvas->WatchAdCoinsReward();
  } else if (adType == "DoubleCoins") {
    if (canvas) canvas->DoubleReward();
  } else if (adType == "RefreshLevel") {
    if (canvas) canvas->RefreshAdReward();
  } else if (adType == "RewardBox") {
    if (RewardManager::instance) RewardManager::instance->GetMoreRewardNum();
  } else if (adType == "MissionReceive") {
    if (Mission* mission = Mission::instance.get()) mission->ReceiveBtn(mission->missionAd);
  } else if (adType == "Daily") {
    if (DailySignIn::instence) DailySignIn::instence->ReceiveOrAdAgain(true);
  }
}

}  // namespace sky
