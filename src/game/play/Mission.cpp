#include "game/play/Mission.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Localisation.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Text.h"
#include "game/play/Canvas.h"
#include "game/play/GameManager.h"
#include "game/play/Middleware.h"
#include "game/state/Counts.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<Mission> Mission::instance;

namespace {

void setShown(const Handle<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}

bool shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }

// Element i of a panel array, or nothing past its end.
template <class T>
const Handle<T>* at(const std::vector<Handle<T>>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

std::string twoDigits(int value) { return value < 10 && value >= 0 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

void Mission::awake() {
  if (!instance) instance = this;
}

void Mission::onEnable() {
  TimeCount();
  // The time left shows at once, not from the first tick a second later.
  if (countDownTimeText) countDownTimeText->setText(UpdateTime(gameTime));
  InitMission();
  SwitchConditions();
  CompleteState();
}

void Mission::onDisable() {
  if (world().settings().hasKey(keys::MissionCountTime.name)) {
    keys::write(world().settings(), keys::MissionCountTime, world().clock().now());
    isCountDown = false;
  }
  if (GameManager::instance) GameManager::instance->ReceiveHint();
}

void Mission::fixedUpdate() {
  if (!isCountDown) return;
  timer += world().time().deltaTime();
  // Fifty float steps of 0.02 s may sum to a hair under one second.
  if (timer >= 1.0f - 1e-4f) {
    timer = 0.0f;
    TimeShow();
  }
}

void Mission::onApplicationPause(bool paused) {
  if (paused) {
    pausedAt_ = world().clock().now();
    return;
  }
  if (!isCountDown) return;
  // A midnight passed while away ends the period as the countdown reaching it would have;
  // then the countdown reads the clock again.
  if (nextLocalMidnight(pausedAt_) <= world().clock().now()) {
    gameTime = 1;
    TimeShow();
  }
  TimeCount();
  if (countDownTimeText) countDownTimeText->setText(UpdateTime(gameTime));
}

std::int64_t Mission::GetSubSeconds(TimePoint startTimer, TimePoint endTimer) {
  const auto span = std::chrono::duration_cast<std::chrono::seconds>(endTimer - startTimer).count();
  return span < 0 ? -span : span;
}

void Mission::TimeCount() {
  const TimePoint now = world().clock().now();
  const TimePoint midnight = nextLocalMidnight(now);
  const std::time_t t = std::chrono::system_clock::to_time_t(midnight);
  std::tm parts{};
  localtime_r(&t, &parts);
  year = parts.tm_year + 1900;
  month = parts.tm_mon + 1;
  day = parts.tm_mday;
  const TimePoint start = keys::read(world().settings(), keys::MissionCountTime, world().clock(), world().log());
  gameTime = static_cast<int>(GetSubSeconds(start, midnight) - GetSubSeconds(start, now));
  isCountDown = true;
}

int Mission::LanguageJudge() {
  const std::string& name = world().localisation().language();
  if (name == "English") return 0;
  if (name == "Chinese") return 1;
  if (name == "Arabic") return 2;
  if (name == "Indonesian") return 3;
  return 4;
}

void Mission::InitMission() {
  if (GameManager::instance) nowMissionState = GameManager::instance->nowMissionState;
  const std::vector<std::string>& texts = missionData.texts(LanguageJudge());
  for (std::size_t i = 0; i < missionText.size() && i < missionComplete.size(); ++i) {
    Text* label = missionText[i].get();
    if (!label) continue;
    const int count = i < nowMissionState.size() ? nowMissionState[i] : 0;
    const std::string description = i < texts.size() ? texts[i] : std::string();
    label->setText(description + "(" + std::to_string(count) + "/" + std::to_string(missionComplete[i]) + ")");
  }
}

void Mission::SwitchConditions() {
  if (GameManager::instance) missionStateBool = GameManager::instance->missionStateBool;
  for (int i = 0; i < 4; ++i) {
    const bool received = static_cast<std::size_t>(i) < missionStateBool.size() && missionStateBool[i];
    if (received) {
      if (auto* c = at(complete, i)) setShown(*c, true);
      if (auto* a = at(adPassBtn, i)) setShown(*a, false);
      if (auto* r = at(receiveBtn, i)) setShown(*r, false);
    } else {
      if (auto* a = at(adPassBtn, i)) setShown(*a, true);
      // A mark left from before a period ended in this scene goes: the mission is open again.
      if (auto* c = at(complete, i)) setShown(*c, false);
    }
  }
}

void Mission::CompleteState() {
  if (GameManager::instance) nowMissionState = GameManager::instance->nowMissionState;
  for (int i = 0; i < 4; ++i) {
    const auto* r = at(receiveBtn, i);
    const auto* c = at(complete, i);
    if (!r || !c || static_cast<std::size_t>(i) >= nowMissionState.size()) continue;
    if (!shown(*r) && !shown(*c) && nowMissionState[i] >= missionComplete[i]) setShown(*r, true);
    // A receive button left from before a period ended in this scene would pay a mission
    // not reached in the new period.
    if (shown(*r) && nowMissionState[i] < missionComplete[i]) setShown(*r, false);
  }
}

void Mission::TimeShow() {
  gameTime -= 1;
  if (gameTime <= 0) {
    gameTime = 86400;
    if (GameManager* manager = GameManager::instance.get()) {
      manager->nowMissionState = {0, 0, 0, 0};
      manager->missionStateBool = {false, false, false, false};
      keys::write(world().saves(), keys::nowMissionState, manager->nowMissionState);
      keys::write(world().saves(), keys::missionStateBool, manager->missionStateBool);
    }
    InitMission();
    // A receive button shown before the reset would pay a mission not reached in the new period.
    CompleteState();
  }
  if (countDownTimeText) countDownTimeText->setText(UpdateTime(gameTime));
}

std::string Mission::UpdateTime(int inputTime) {
  hour = static_cast<int>(std::floor(static_cast<float>(inputTime) / 3600.0f));
  minute = inputTime / 60 - hour * 60;
  second = inputTime - minute * 60 - hour * 3600;
  return twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second);
}

void Mission::ReceiveBtn(int missionTypes) {
  if (missionTypes < 0 || missionTypes > 3) return;
  SettingsStore& settings = world().settings();
  keys::write(settings, keys::AllCoin, counts::add(keys::read(settings, keys::AllCoin), 200));
  if (Canvas::canvasInhere) Canvas::canvasInhere->BalanceChanged();
  missionStateBool.resize(4, false);
  missionStateBool[static_cast<std::size_t>(missionTypes)] = true;
  if (GameManager::instance) GameManager::instance->missionStateBool = missionStateBool;
  keys::write(world().saves(), keys::missionStateBool, missionStateBool);
  if (auto* r = at(receiveBtn, missionTypes)) setShown(*r, false);
  if (auto* a = at(adPassBtn, missionTypes)) setShown(*a, false);
  if (auto* c = at(complete, missionTypes)) setShown(*c, true);
}

void Mission::adPassOnClick(int types) {
  missionAd = types;
  if (GameManager::instance) GameManager::instance->SetMissionStates(2);
  // The advert mission's row shows the counter just raised, and its receive button once reached.
  InitMission();
  CompleteState();
  if (Middleware::adInhere) Middleware::adInhere->ShowRewardAd("MissionReceive");
}

}  // namespace sky
