// The level controller: places the level, runs the HUD (coins, keys, level
// number, language, ad buttons), the home panel and the screen adaptation.
// The level's outcome and the menu buttons are its other duties.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Published.h"
#include "game/play/CrashCause.h"

namespace sky {

class Button;
class CountUp;
class Image;
class Text;
struct Template;

class Canvas : public Behaviour {
 public:
  static Published<Canvas> canvasInhere;

  // HUD and panels (set with the scene).
  Handle<Text> Coin;               // the coin balance
  int CoinNum = 0;                 // the balance shown
  Handle<Text> levelShow;          // the level number
  int levelNum = 0;                // copy of "LevelNum" (levels passed)
  int keyCount = 0;                // keys held, with those picked up in this level
  Handle<GameObject> keys;         // the HUD key row; its children are key icons
  std::string keyUnlock;           // picture of a held key
  bool isVic = false;              // the level is won
  bool isFailed = false;           // the level is lost
  Handle<Text> winCoins;           // coins earned, on the win panel
  Handle<GameObject> winKeys;      // key row on the win panel
  Handle<Image> winGiftVolume;     // gift meter on the win panel
  int levelCoins = 0;              // coins earned in this level
  std::string SceneName;           // the active scene, taken when it is reloaded
  float aspectRatio = 0.0f;        // screen height / width, two decimals
  Handle<GameObject> camera;       // the scene camera
  const Template* LevelContent = nullptr;  // the template loaded for this level
  int levelResource = 0;           // copy of "LoadLevel"
  std::string initialLevel;        // "Level/" + levelResource
  int randomLevel = 0;             // the last random level drawn
  bool endless = false;            // the level on the field is an endless run's
  std::vector<Handle<Button>> adBtn;  // buttons that need a rewarded advert (eleven)
  int languageSetNum = 0;          // index of the current language
  Handle<Text> setLanguageText;    // shows the current language's label
  const std::array<std::string, 5> language{"English", "Chinese", "Arabic", "Indonesian", "Portuguese"};
  const std::array<std::string, 5> languageText{"English", "简体中文", "بالعربية", "Indonesian", "Portuguese"};

  // Loads "Level/" + "LoadLevel" and places it.
  void InitialLevelMethod();
  // Tall screens (height / width >= 2): camera up to 24.4, HUD matched to the width.
  void UIAdaptionchoose();
  // Ad buttons follow whether a rewarded advert is ready; index 9 never waits.
  void RefreshAdBtn(bool isLoaded);
  // Withdraws RefreshAdBtn from the ad facade's availability event.
  void RemoveAction();
  // Marks as many key icons as keys are held.
  void ShowKey();
  // Shows levelNum + 1.
  void LevelTextShow();
  // The home panel's exit: any level but the first, the first, and the close itself.
  void StartGame();
  void GuideStartGame();
  void CloseHomePanel();

  // The level's outcome.
  void Victory();
  void Failed();
  // What broke a flier up, named on the failure panel; the first crash of a level is kept.
  void NoteCrash(CrashCause cause);
  CrashCause crashCause = CrashCause::None;
  Handle<Text> failReason;         // the failure panel's line naming it
  void GiftCount();
  void DelayShowWin();
  void DelayShowFailed();
  void NextLevel();
  void GiftNextLevel();
  void RestartGame();
  void FailedRestartGame();
  // Coins and keys during play.
  void CoinShow();
  void CoinReturnShow();
  void KeyAccount();
  // Rewards paid by a watched advert, and the requests for them.
  void Reward();
  void DoubleReward();
  void RefreshAdReward();
  void WatchAdCoinsReward();
  void PassLevel();
  void WatchAdDouble();
  // The shop button follows the flights.
  void ShopButtonInteractableFalse();
  void ShopButtonInteractableTrue();

  // Menus and HUD buttons.
  void Shop();
  void CloseShop();
  void SettingBtn(bool isOpen);
  void MissionPanelSwitch(bool isOpen);
  // 0 steps back, 1 forward, wrapping over the five languages; stored at once.
  void SetLanguage(int direction);
  void ShopAddMoneyOnClick();
  void RefreshButton();
  void AdShow(const std::string& adType);
  // Counts an advert button press toward the missions, then asks for the advert.
  void AdWatchBtn(const std::string& rewardType);
  // The stored balance changed elsewhere (a purchase, a payout): every label follows it.
  void BalanceChanged();

  // Screen height / width rounded to two decimals, ties to the even digit.
  static float roundedAspect(float width, float height);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  GameObject* homeImage() const;
  std::uint64_t adHandler_ = 0;  // this controller's RefreshAdBtn handler at the ad facade
  void showPanel(const char* name, float alpha, float seconds);
  void showCoins();
  void countWinCoins();
  void celebrate();
  static CountUp* countOf(const Handle<Text>& label);
  void markKeys(GameObject* row, int count);
};

}  // namespace sky
