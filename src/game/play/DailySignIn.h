// The daily reward: once every 24 hours the level scene opens "DailyLotteryPanel", where
// the player turns face-down cards (the first free, up to two more for watched adverts),
// each 200 coins or a trial skin worn by this level's planes, all paid when taken.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "engine/device/DateTimeText.h"

namespace sky {

class Image;
class Text;

class DailySignIn : public Behaviour {
 public:
  static Published<DailySignIn> instence;

  Handle<Text> coinTxet;             // the coin balance label the payout rewrites
  bool isTurn = false;               // a card may be turned now
  std::vector<Handle<Image>> skins;  // per card (by sibling position): its skin face's picture
  bool isSkin = false;               // no further skin may be drawn in this visit
  int reward = 0;                    // prize of the card turned last: 0 coins, 1 trial skin
  int adTimes = 0;                   // adverts completed for extra cards in this visit
  int skinNum = 0;                   // the trial skin drawn, 0..17
  std::vector<int> rewards;          // prizes of the cards turned, in turning order
  std::vector<int> lockSkin;         // skins that may be drawn as trial skins

  // Bound to every card: turns the card the player pressed.
  void TurnCard();
  // true: one more card (a watched advert); false: takes the prizes and closes the panel.
  void ReceiveOrAdAgain(bool isAd);
  void HideDailyReward();
  void DailyReward();
  void SetReward();
  void RandomSkin(int num);
  // Whole seconds between two moments, without sign.
  static std::int64_t GetSubSeconds(TimePoint startTimer, TimePoint endTimer);

 protected:
  void awake() override;

 private:
  void turned(GameObject& card);
  GameObject* part(const char* path);
  bool paid_ = false;  // the prizes of this visit have been taken
};

}  // namespace sky
