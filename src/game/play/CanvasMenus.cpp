// The level controller's menu and HUD button handlers: the shop, the settings and missions
// panels, the language switch and the buttons that ask for a rewarded advert.
#include "game/play/Canvas.h"

#include "engine/core/World.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Text.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/GameManager.h"
#include "game/play/Line.h"
#include "game/play/Middleware.h"
#include "game/play/SkinController.h"
#include "game/state/StoredKeys.h"

namespace sky {

void Canvas::Shop() {
  if (GameObject* shop = gameObject().findChild("SkinPanel/Plane")) shop->setActive(true);
  if (GameObject* home = gameObject().findChild("Home")) home->setActive(false);
  if (SkinController::instence) SkinController::instence->RefreshCoinButton();
}

void Canvas::CloseShop() {
  if (GameObject* shop = gameObject().findChild("SkinPanel/Plane")) shop->setActive(false);
  if (AllPlaneWin::JudgeInHere) AllPlaneWin::JudgeInHere->RePlaneWin();
}

void Canvas::SettingBtn(bool isOpen) {
  if (GameObject* panel = gameObject().findChild("SettingPanel")) panel->setActive(isOpen);
}

void Canvas::MissionPanelSwitch(bool isOpen) {
  if (GameObject* panel = gameObject().findChild("MissionPanel")) panel->setActive(isOpen);
}

void Canvas::SetLanguage(int direction) {
  const int last = static_cast<int>(language.size()) - 1;
  // A stored index that is no language steps from English rather than past the list.
  if (languageSetNum < 0 || languageSetNum > last) languageSetNum = 0;
  if (direction == 0) languageSetNum = languageSetNum == 0 ? last : languageSetNum - 1;
  if (direction == 1) languageSetNum = languageSetNum == last ? 0 : languageSetNum + 1;
  const auto index = static_cast<std::size_t>(languageSetNum);
  if (setLanguageText) setLanguageText->setText(languageText[index]);
  world().localisation().setLanguage(language[index]);
  sky::keys::write(world().settings(), sky::keys::CurrentLanguage, languageSetNum);
}

void Canvas::ShopAddMoneyOnClick() { AdShow("CoinsReward"); }

void Canvas::RefreshButton() {
  // No advert for a redo that would take nothing back.
  if (Line::LineInhere && Line::LineInhere->HasPathToTakeBack()) AdShow("RefreshLevel");
}

void Canvas::AdShow(const std::string& adType) {
  if (Middleware::adInhere) Middleware::adInhere->ShowRewardAd(adType);
}

void Canvas::AdWatchBtn(const std::string& rewardType) {
  if (GameManager::instance) GameManager::instance->SetMissionStates(2);
  AdShow(rewardType);
}

}  // namespace sky
