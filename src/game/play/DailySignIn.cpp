/*
 * Runs one daily visit: opening the panel arms isTurn, a press spends it on a card, the finished
 * turn draws a prize into `rewards`, and a completed advert arms it again. Prizes pile up unpaid
 * until the player takes them or the third card closes the panel. Only then are the time stored
 * and SetReward called, which pays the whole list.
 */
#include "game/play/DailySignIn.h"

#include <algorithm>
#include <string>

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/SkinLook.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/Canvas.h"
#include "game/state/Counts.h"
#include "game/sound/SoundManager.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<DailySignIn> DailySignIn::instence;

void DailySignIn::awake() {
  if (!instence) instence = this;
  DailyReward();
}

GameObject* DailySignIn::part(const char* path) { return gameObject().findChild(path); }

std::int64_t DailySignIn::GetSubSeconds(TimePoint startTimer, TimePoint endTimer) {
  const auto span = std::chrono::duration_cast<std::chrono::seconds>(endTimer - startTimer).count();
  return span < 0 ? -span : span;
}

void DailySignIn::DailyReward() {
  for (int n = 0; n < 18; ++n) lockSkin.push_back(n);
  // NewIn stays 0 until the first payout, which also stores LastTime, so a first visit opens
  // without reading a time.
  if (keys::read(world().settings(), keys::NewIn) != 0) {
    const TimePoint last = keys::read(world().settings(), keys::LastTime, world().clock(), world().log());
    // Elapsed time counts, not the calendar day: prizes taken at 20:00 are 43200 s old at 08:00
    // and the panel stays shut.
    if (GetSubSeconds(world().clock().now(), last) < 86400) return;
  }
  isTurn = true;
  if (GameObject* panel = part("DailyLotteryPanel")) panel->setActive(true);
}

void DailySignIn::TurnCard() {
  if (!isTurn) return;
  isTurn = false;
  // With no skin to draw, isSkin makes every card a coin card.
  if (lockSkin.empty()) isSkin = true;
  GameObject* card = world().events().selected();
  if (!card) return;
  // The card is held by handle because the turn lasts a second, and the callback must find out
  // whether it still exists.
  Handle<GameObject> turning = card;
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayCardTurnAudio();
  world()
      .tweens()
      .rotateLocal(card->transform(), {0.0f, 180.0f, 0.0f}, 1.0f, RotateMode::Fast)
      .setEase(Ease::Linear)
      .onComplete([this, turning] {
        if (GameObject* c = turning.get()) turned(*c);
      });
  for (const char* shown : {"DailyLotteryPanel/DailyLottery/Mask", "DailyLotteryPanel/AdRetry", "DailyLotteryPanel/Receive"})
    if (GameObject* o = part(shown)) o->setActive(true);
}

// The card's half turn is over: its prize is drawn and its face shown.
void DailySignIn::turned(GameObject& card) {
  card.transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  if (GameObject* back = card.child(0)) back->setActive(false);
  // The upper bound is exclusive, so the draw is 0 or 1. After one skin it is always 0: skinNum
  // can hold only one trial skin for the visit.
  reward = isSkin ? 0 : world().random().range(0, 2);
  world().log().info("随机到的奖励" + std::to_string(reward));
  if (reward == 1) {
    RandomSkin(card.siblingIndex());
    isSkin = true;
  }
  rewards.push_back(reward);
  if (GameObject* faces = card.child(1))
    if (GameObject* face = faces->child(reward)) face->setActive(true);
  // Two adverts done means this was the third and last card. Both buttons go, and the panel closes
  // by itself after the player has had a second to see the prize.
  if (adTimes >= 2) {
    invoke(&DailySignIn::HideDailyReward, 1.0f, "HideDailyReward");
    for (const char* hidden : {"DailyLotteryPanel/AdRetry", "DailyLotteryPanel/Receive"})
      if (GameObject* o = part(hidden)) o->setActive(false);
  }
}

void DailySignIn::RandomSkin(int num) {
  if (lockSkin.empty()) return;
  // Draws from 0 to 17 until the number is in lockSkin. The empty check above is what keeps this
  // loop from running forever.
  do {
    skinNum = world().random().range(0, 18);
  } while (std::find(lockSkin.begin(), lockSkin.end(), skinNum) == lockSkin.end());
  if (num >= 0 && static_cast<std::size_t>(num) < skins.size())
    if (Image* face = skins[static_cast<std::size_t>(num)].get()) {
      face->setSprite(skinPicture(skinNum));
      face->setNativeSize();
    }
  world().log().info("试用皮肤：" + std::to_string(skinNum));
}

void DailySignIn::ReceiveOrAdAgain(bool isAd) {
  if (isAd) {
    adTimes += 1;
    isTurn = true;
    if (GameObject* mask = part("DailyLotteryPanel/DailyLottery/Mask")) mask->setActive(false);
    return;
  }
  // Taken once: a card that completes after the player took the prizes early must not pay
  // the visit a second time through its delayed close.
  if (paid_) return;
  paid_ = true;
  if (keys::read(world().settings(), keys::NewIn) == 0) keys::write(world().settings(), keys::NewIn, 1);
  // Stored on taking, not on opening: a visit left without taking the prizes is offered again the
  // next time.
  keys::write(world().settings(), keys::LastTime, world().clock().now());
  if (GameObject* panel = part("DailyLotteryPanel")) panel->setActive(false);
  SetReward();
}

void DailySignIn::HideDailyReward() { ReceiveOrAdAgain(false); }

void DailySignIn::SetReward() {
  SettingsStore& settings = world().settings();
  for (int prize : rewards) {
    if (prize == 0) {
      // The balance is read afresh for each prize, so several coin cards add up: 50 becomes 250,
      // then 450.
      const int balance = counts::add(keys::read(settings, keys::AllCoin), 200);
      keys::write(settings, keys::AllCoin, balance);
      if (coinTxet) coinTxet->setText(std::to_string(balance));
      if (Canvas::canvasInhere) Canvas::canvasInhere->BalanceChanged();
    } else if (prize == 1) {
      if (AllPlaneWin* judge = AllPlaneWin::JudgeInHere.get()) {
        judge->ChangePlane(skinNum);
        judge->RePlaneWin();
      }
      world().log().info("更换飞机模型");
    }
  }
}

}  // namespace sky
