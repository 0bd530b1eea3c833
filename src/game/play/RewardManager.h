// The gift panel shown after a won level with three keys or more: nine closed boxes, one
// holding the best prize (a locked skin, or 1000 coins once every skin is unlocked), the
// others 100 to 199 coins. Each key opens one box; a rewarded advert gives three more.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"

namespace sky {

class Button;
class Image;
class Text;
struct Template;

class RewardManager : public Behaviour {
 public:
  static Published<RewardManager> instance;

  static constexpr int kBoxCount = 9;
  static constexpr int kKeysPerRound = 3;
  static constexpr int kBestCoins = 1000;
  // With this many boxes open when the keys run out, only the continue button is offered.
  static constexpr int kOpenedToFinish = 7;

  Handle<GameObject> _rewardKey;          // parent of the three key icons
  Handle<GameObject> _rewardList;         // the boxes are made below it
  Handle<GameObject> Tips;                // child 0 while keys remain, child 1 once out
  Handle<GameObject> _effects;            // particle effects of the best box
  int _rewardNum = kKeysPerRound;         // keys left on this panel
  int _rewardOpenNum = 0;                 // boxes opened on this panel
  int _roleSum = 0;                       // number of skins
  std::vector<int> _allRoleSkin;          // every skin number, ascending
  Handle<GameObject> _rewardBestContent;  // best-prize display; "bestGet" marks it won
  Handle<Image> _rewardBestRole;          // best prize as a skin picture
  Handle<GameObject> _rewardBestCoin;     // best prize as coins
  Handle<Button> _rewardAdBtn;            // three more keys for an advert
  Handle<Button> _rewardContinueBtn;      // the way on once the boxes are done
  Handle<Button> _rewardNoBtn;            // declines the advert and goes on
  const Template* rewardBtn = nullptr;    // the box
  std::vector<std::string> rewardRoleList;  // one picture per skin number
  std::string cardBest;                   // the best box's face when it pays coins
  Handle<GameObject> Coin;                // the panel's coin icon that won coins fly to
  Handle<Text> coinNum;                   // the panel's coin balance
  int coinCount = 0;                      // the balance after the last coin credit
  int keyNum = 0;                         // "AllKey" after the last opening


  // Opens `curBtn` (a box made by InitReward) with a key.
  void OpenBox(GameObject& curBtn);
  // The advert button: a rewarded advert of type "RewardBox".
  void AdGetMoreButton();
  // The advert's reward: the panel's keys back to three.
  void GetMoreRewardNum();
  // Makes the nine boxes and chooses the best one and its prize.
  void InitReward();
  // The decline and continue buttons: coins still flying are credited, then the next level.
  void LeavePanel();

  // Coin credits of boxes whose coin has not reached its step yet, by flight.
  std::size_t coinsInFlight() const { return inFlight_.size(); }

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;

 private:
  Routine coinFlight(Handle<GameObject> coin, int flight);
  Routine outOfKeys();
  void chooseBestPrize(GameObject& box);
  void credit(int amount);
  void showBalance(int balance);
  // The advert and decline buttons are in view from the start. When the keys run out the
  // advert button bounces to offer three more keys, and the decline button 2 s later; keys
  // from the advert stop both.
  void playButtonBar(bool forwards);
  void playBackButton(bool forwards);
  void bounce(Button* button, bool forwards);
  std::map<int, int> inFlight_;  // flight -> coins not yet credited
  int nextFlight_ = 0;
  int round_ = 0;  // rounds of three keys: the first brought in, each advert starts another
};

}  // namespace sky
