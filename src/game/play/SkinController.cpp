/*
 * Runs the skin shop: start restores the unlocked skins, after which the player can pick one or
 * pay coins for a random locked one. planeData holds one unlock record per page and decides what
 * counts as locked; loadRecord fills it and SaveUnlockSkin extends and stores it. Skins are
 * numbered page * 9 + slot, and nowIndex tells which page the buttons and picks refer to. An
 * unlock is charged and saved before its show begins, so the animation only reveals a settled
 * result. The gift panel hands over its skins through the same save and show methods.
 */
#include "game/play/SkinController.h"

#include <algorithm>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/QuotedText.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/Canvas.h"
#include "game/play/DailySignIn.h"
#include "game/state/SaveData.h"
#include "game/sound/SoundManager.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<SkinController> SkinController::instence;

namespace {

void setShown(GameObject* o, bool shown) {
  if (o) o->setActive(shown);
}

void setInteractable(Button* b, bool on) {
  if (b) b->setInteractable(on);
}

}  // namespace

void SkinController::awake() {
  SaveData::GetCurSkin(world().settings(), &world().log());
  instence = this;
}

// A suspended unlock uses this object's members when it resumes, so none may outlive it.
void SkinController::onDestroy() { stopAllRoutines(); }

void SkinController::start() {
  // These lookups go by object path. Renaming a node in the panel leaves its handle empty, and the
  // code below then skips that control.
  _drawMask = gameObject().findChild("Plane/gameObject/Mask");
  if (GameObject* list = gameObject().findChild("Plane/gameObject/SkinScrollView")) _curRect = list->getComponent<ScrollRect>();
  if (GameObject* b = gameObject().findChild("Plane/gameObject/Btn/UnLockButton")) _planeUnLockBtn = b->getComponent<Button>();
  if (GameObject* b = gameObject().findChild("Plane/gameObject/VIPButton/UnLockButton"))
    _planeUnLockVipBtn = b->getComponent<Button>();

  // A button never starts an unlock on a full page; the mask stops a second run meanwhile.
  if (Button* b = _planeUnLockBtn.get())
    b->onClick([this] {
      if (hasLockedSlot(nowIndex)) startRoutine(UnlockSkin());
    });
  if (Button* b = _planeUnLockVipBtn.get())
    b->onClick([this] {
      if (hasLockedSlot(nowIndex)) startRoutine(PageUnlockSkin());
    });
  RefreshCoinButton();

  const RectTransform* content = _curRect ? _curRect->content() : nullptr;
  const int pages = content ? content->gameObject().childCount() : 0;
  // One record per page object under the list's content; hasLockedSlot and SaveUnlockSkin reject
  // any index outside this range.
  planeData.assign(static_cast<std::size_t>(pages), SkinData{});
  skinPlane = world().find("ShopPlaneModel");

  for (int p = 0; p < pages; ++p) {
    SkinData& record = planeData[static_cast<std::size_t>(p)];
    record = loadRecord(p);
    // The first page must offer at least one skin, so an empty record gets slot 0. This stays in
    // memory until the next unlock on that page stores the record.
    if (p == 0 && record.unLockData.empty()) record.unLockData.push_back(0);
    for (int s : record.unLockData) {
      if (GameObject* at = slot(p, s)) {
        setShown(at->findChild("Lock"), false);
        setShown(at->findChild("UnLock"), true);
      }
      if (DailySignIn* daily = DailySignIn::instence.get()) {
        std::vector<int>& locked = daily->lockSkin;
        // Takes the skin off the daily sign-in's list of locked ones: page 1, slot 4 removes 13.
        locked.erase(std::remove(locked.begin(), locked.end(), p * 9 + s), locked.end());
      }
      if (p != 0) world().log().info("去除掉第" + std::to_string(p) + "页的已解锁飞机" + std::to_string(s) + std::to_string(p * 9));
    }
    SaveData::GetUnlockRoleSkin(p, std::vector<int>(record.unLockData.begin(), record.unLockData.end()));
  }

  const int c = SaveData::finalPick;
  // A finalPick of 13 leads to child 4 of page 1, and one below 9 to that child of page 0.
  GameObject* pick = c >= kSlotsPerPage ? (page(1) ? page(1)->child(c % kSlotsPerPage) : nullptr)
                                        : (page(0) ? page(0)->child(c) : nullptr);
  if (GameObject* unlock = pick ? pick->findChild("UnLock") : nullptr)
    if (Toggle* t = unlock->getComponent<Toggle>()) t->setIsOn(true);
  // Called after the toggle is set, because SelectStairSkin can hide the current preview and
  // return without showing another.
  showPreview(c, true);
  ShowCoins();
}

SkinData SkinController::loadRecord(int pageIndex) {
  const std::string key = keys::planeKey(pageIndex);
  // A missing key reads as the default record's own JSON, so a first run takes the same path as
  // stored data.
  const std::string text = world().settings().getString(key, toCompactJson(defaultSkinData));
  std::optional<SkinData> read;
  if (text.size() <= keys::kLongestSkinRecordText) read = fromJson<SkinData>(text);  // longer is damaged
  if (!read) {
    world().log().warn("Stored " + key + " is not an unlock record (" + cutShort(text, 80) +
                       "): using the default one; the next unlock on that page writes it again");
    return defaultSkinData;
  }
  // Slots that are no slot, or listed twice, would show the wrong skins or draw forever.
  SkinData clean;
  // Keeps the first mention of each valid slot in stored order: 0, 3, 3, 12 becomes 0, 3.
  for (std::int32_t s : read->unLockData)
    if (s >= 0 && s < kSlotsPerPage && std::find(clean.unLockData.begin(), clean.unLockData.end(), s) == clean.unLockData.end())
      clean.unLockData.push_back(s);
  if (clean.unLockData.size() != read->unLockData.size())
    world().log().warn("Stored " + key + " lists slots outside 0 to 8 or twice (" + text.substr(0, 80) +
                       "): those are left out; the next unlock on that page writes it again");
  return clean;
}

GameObject* SkinController::page(int index) const {
  const RectTransform* content = _curRect ? _curRect->content() : nullptr;
  return content ? content->gameObject().child(index) : nullptr;
}

GameObject* SkinController::slot(int pageIndex, int slotIndex) const {
  GameObject* p = page(pageIndex);
  return p ? p->child(slotIndex) : nullptr;
}

void SkinController::showPreview(int skin, bool shown) {
  if (GameObject* preview = skinPlane ? skinPlane->child(skin) : nullptr) preview->setActive(shown);
}

// Judges by the number of entries alone, which is right only while a record holds distinct slots
// from 0 to 8. A page without a record counts as having nothing to unlock.
bool SkinController::hasLockedSlot(int pageIndex) const {
  if (pageIndex < 0 || pageIndex >= static_cast<int>(planeData.size())) return false;
  return planeData[static_cast<std::size_t>(pageIndex)].unLockData.size() < static_cast<std::size_t>(kSlotsPerPage);
}

void SkinController::ShowCoins() {
  if (Text* label = coinNum.get()) label->setText(std::to_string(keys::read(world().settings(), keys::AllCoin)));
}

// Only ever disables: enough coins do not switch a button back on here. That is left to
// RefreshList.
void SkinController::RefreshCoinButton() {
  money = keys::read(world().settings(), keys::AllCoin);
  if (money < kStandardPrice) setInteractable(_planeUnLockBtn.get(), false);
  if (money < kPremiumPrice) setInteractable(_planeUnLockVipBtn.get(), false);
}

void SkinController::RefreshList() {
  const bool locked = hasLockedSlot(nowIndex);
  // The page's state is applied first and the coin check last; the other way round, a button the
  // player cannot afford would be enabled again.
  setInteractable(_planeUnLockBtn.get(), locked);
  setInteractable(_planeUnLockVipBtn.get(), locked);
  RefreshCoinButton();
}

// Page 0 shows the standard button and page 1 the premium one; any other index hides both.
void SkinController::SelectList(int index) {
  nowIndex = index;
  setShown(gameObject().findChild("Plane/gameObject/Btn"), index == 0);
  setShown(gameObject().findChild("Plane/gameObject/VIPButton"), index == 1);
}

void SkinController::SelectStairSkin(bool isOn) {
  if (!hasLockedSlot(nowIndex)) {
    setInteractable(_planeUnLockBtn.get(), false);
    setInteractable(_planeUnLockVipBtn.get(), false);
  }
  // The toggles call this when switched off as well, and then only the button check above applies.
  if (!isOn) return;
  // Has to come before SetNewData, while finalPick still names the previous skin.
  if (GameObject* shown = skinPlane ? skinPlane->child(SaveData::finalPick) : nullptr; shown && shown->activeSelf())
    shown->setActive(false);
  // The toggle is not passed in, so it is taken from the event system. Its parent is the slot,
  // whose sibling index is the slot number: slot 4 on page 1 gives 4 + 1 * 9 = 13. With nothing
  // selected, no pick is saved.
  GameObject* selected = world().events().selected();
  if (!selected || !selected->parent()) return;
  const int newPick = selected->parent()->siblingIndex() + nowIndex * kSlotsPerPage;
  SaveData::SetNewData(world().settings(), newPick);
  world().log().info(std::to_string(newPick));
  showPreview(newPick, true);
  if (AllPlaneWin::JudgeInHere) AllPlaneWin::JudgeInHere->ChangePlane(SaveData::finalPick);
}

// Changes only what is on screen and lifts the mask. The record must already include the slot, as
// RefreshList reads it.
void SkinController::ShowUnlockSkin(int index, int target) {
  if (GameObject* at = slot(index, target)) {
    setShown(at->findChild("Lock"), false);
    setShown(at->findChild("UnLock"), true);
  }
  setShown(_drawMask.get(), false);
  RefreshList();
}

// The slot must still be locked: a repeated one would be listed twice and upset the count in
// hasLockedSlot.
void SkinController::SaveUnlockSkin(int index, int result) {
  if (index < 0 || index >= static_cast<int>(planeData.size())) return;
  SkinData& record = planeData[static_cast<std::size_t>(index)];
  record.unLockData.push_back(result);
  world().settings().setString(keys::planeKey(index), toCompactJson(record));
  SaveData::SetUnlockRoleSkin(index, result);
}

// ---- the random unlocks ----

Routine SkinController::UnlockSkin() { return unlock(kStandardPrice, _planeUnLockBtn); }

Routine SkinController::PageUnlockSkin() { return unlock(kPremiumPrice, _planeUnLockVipBtn); }

void SkinController::RandomResult(const SkinData& list) {
  // On a full page the loop below would never find a free slot.
  if (list.unLockData.size() >= static_cast<std::size_t>(kSlotsPerPage)) return;  // no locked slot to draw
  do {
    _unLockRandom = world().random().range(0, kSlotsPerPage);
  } while (std::find(list.unLockData.begin(), list.unLockData.end(), _unLockRandom) != list.unLockData.end());
}

void SkinController::RandomNumber(const std::vector<int>& list) {
  // Covers an empty list and one holding only the current value, either of which would keep the
  // loop below from ending.
  if (std::none_of(list.begin(), list.end(), [this](int s) { return s != _random; })) return;  // nothing else to show
  int next = _random;
  while (next == _random) next = list[static_cast<std::size_t>(world().random().range(0, static_cast<int>(list.size())))];
  _random = next;
}

Routine SkinController::unlock(int price, Handle<Button> button) {
  // Read again here because the balance may have changed since the buttons were last refreshed.
  money = keys::read(world().settings(), keys::AllCoin);
  if (money < price) {
    setInteractable(button.get(), false);
    co_return;
  }
  // Checked before any coins are taken, so a full page costs nothing.
  if (!hasLockedSlot(nowIndex)) {
    world().log().warn("Page " + std::to_string(nowIndex) + " has no locked skin left: nothing unlocked, nothing charged");
    setInteractable(_planeUnLockBtn.get(), false);
    setInteractable(_planeUnLockVipBtn.get(), false);
    co_return;
  }
  money -= price;
  keys::write(world().settings(), keys::AllCoin, money);
  ShowCoins();
  if (Canvas::canvasInhere) Canvas::canvasInhere->BalanceChanged();
  RefreshCoinButton();
  // The steps below read nowIndex again after each wait, so the page must not change until
  // ShowUnlockSkin lifts this mask.
  setShown(_drawMask.get(), true);

  // Collected before the new slot is saved, so the roaming highlight can also pass over the slot
  // about to be won.
  std::vector<int> surplusList;
  const SkinData& record = planeData[static_cast<std::size_t>(nowIndex)];
  for (int s = 0; s < kSlotsPerPage; ++s)
    if (std::find(record.unLockData.begin(), record.unLockData.end(), s) == record.unLockData.end()) surplusList.push_back(s);
  RandomResult(record);
  // Stored before the first wait, so leaving during the show does not lose a skin already paid
  // for.
  SaveUnlockSkin(nowIndex, _unLockRandom);

  // The record now includes the new slot. If that filled the page, it was the only candidate and
  // the roaming highlight is skipped; otherwise ten steps of 0.15 s take 1.5 s.
  if (hasLockedSlot(nowIndex)) {
    for (int i = 0; i < 10; ++i) {
      RandomNumber(surplusList);
      GameObject* bling = slot(nowIndex, _random) ? slot(nowIndex, _random)->findChild("Bling") : nullptr;
      setShown(bling, true);
      co_await WaitSeconds{0.15f};
      setShown(bling, false);
    }
  }
  // The won slot blinks three times, 0.1 s off and 0.1 s on, before it is opened.
  for (int i = 0; i < 3; ++i) {
    co_await WaitSeconds{0.1f};
    GameObject* bling = slot(nowIndex, _unLockRandom) ? slot(nowIndex, _unLockRandom)->findChild("Bling") : nullptr;
    setShown(bling, true);
    co_await WaitSeconds{0.1f};
    setShown(bling, false);
  }
  co_await WaitSeconds{0.2f};
  ShowUnlockSkin(nowIndex, _unLockRandom);
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayUnlockAudio();
  // The new skin is shown off once: its slot swells and settles back.
  if (GameObject* won = slot(nowIndex, _unLockRandom))
    world().tweens().scale(won->transform(), Vec3(1.25f), 0.25f).setEase(Ease::OutQuad).setLoops(2, LoopType::Yoyo);
}

}  // namespace sky
