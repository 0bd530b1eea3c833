// The missions panel: lists the four missions with their progress in the current language,
// pays 200 coins per received mission (by its button or by a watched advert) and counts
// down to the next local midnight, when the progress of every mission is cleared.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "engine/device/DateTimeText.h"
#include "game/play/MissionData.h"

namespace sky {

class Text;

class Mission : public Behaviour {
 public:
  static Published<Mission> instance;

  MissionData missionData = MissionData::authored();
  std::vector<Handle<Text>> missionText;  // one label per row
  Handle<Text> countDownTimeText;         // HH:MM:SS to the period's end
  float timer = 0.0f;                     // seconds gathered toward the next tick
  int gameTime = 0;                       // seconds left on the countdown
  bool isCountDown = false;
  int hour = 0, month = 0, year = 0, day = 0, minute = 0, second = 0;
  std::vector<Handle<GameObject>> adPassBtn{4};   // per mission: the advert button
  std::vector<Handle<GameObject>> receiveBtn{4};  // per mission: the receive button
  std::vector<Handle<GameObject>> complete{4};    // per mission: the "completed" mark
  std::vector<bool> missionStateBool{false, false, false, false};
  std::vector<int> nowMissionState{0, 0, 0, 0};
  const std::vector<int> missionComplete{1, 10, 1, 5};
  int missionAd = 0;  // the mission whose advert button was pressed last

  // Pays mission `missionTypes` 200 coins and marks it received.
  void ReceiveBtn(int missionTypes);
  // A row's advert button: counts toward mission 2, then asks for the advert that pays it.
  void adPassOnClick(int types);
  // 0 English, 1 Chinese, 2 Arabic, 3 Indonesian, else 4.
  int LanguageJudge();
  // Whole seconds between two moments, without sign.
  static std::int64_t GetSubSeconds(TimePoint startTimer, TimePoint endTimer);

  void TimeCount();
  void InitMission();
  void SwitchConditions();
  void CompleteState();
  void TimeShow();
  // "HH:MM:SS", each part two digits or more.
  std::string UpdateTime(int inputTime);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  // The countdown is to a real midnight: away from the game, the clock went on without it.
  void onApplicationPause(bool paused) override;

 private:
  TimePoint pausedAt_{};
};

}  // namespace sky
