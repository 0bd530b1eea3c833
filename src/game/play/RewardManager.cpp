/*
 * Runs a panel of prize boxes opened with keys. The prizes are settled when start builds the
 * boxes; a click then goes to OpenBox, which spends a key and reveals what the box holds. Skins
 * are saved at once through SkinController, while coins wait in inFlight_ until coinFlight reaches
 * its credit step or LeavePanel pays what is left. Both take the entry out before crediting it, so
 * no prize is paid twice. The last key starts outOfKeys, and GetMoreRewardNum begins another
 * round.
 */
#include "game/play/RewardManager.h"

#include <algorithm>

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/Canvas.h"
#include "game/play/Middleware.h"
#include "game/play/RewardBox.h"
#include "game/play/SkinController.h"
#include "game/sound/SoundManager.h"
#include "game/state/Counts.h"
#include "game/state/SaveData.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<RewardManager> RewardManager::instance;

namespace {

void setShown(GameObject* o, bool shown) {
  if (o) o->setActive(shown);
}

Button* boxButton(GameObject& box) {
  GameObject* b = box.findChild("Button");
  return b ? b->getComponent<Button>() : nullptr;
}

}  // namespace

void RewardManager::awake() {
  if (!instance) instance = this;
}

void RewardManager::start() { InitReward(); }

// Reads the stored balance each time the panel is enabled, because credit refreshes the label only
// for coins won here.
void RewardManager::onEnable() { showBalance(keys::read(world().settings(), keys::AllCoin)); }

void RewardManager::InitReward() {
  _roleSum = kSkinCount;
  _allRoleSkin.clear();
  for (int s = 0; s < _roleSum; ++s) _allRoleSkin.push_back(s);
  if (!rewardBtn || !_rewardList) return;
  // The upper bound is exclusive, so this gives 0 to 8 and exactly one box becomes the best one.
  const int best = world().random().range(0, kBoxCount);
  for (int i = 0; i < kBoxCount; ++i) {
    GameObject& box = world().instantiate(*rewardBtn, _rewardList.get());
    RewardBox* reward = box.getComponent<RewardBox>();
    if (!reward) reward = &box.addComponent<RewardBox>();
    if (i == best) {
      // Coins are the fallback for the best box. chooseBestPrize overwrites both fields when a
      // skin is still locked, so it has to run after they are set.
      reward->type = RewardType::Coin;
      reward->result = kBestCoins;
      chooseBestPrize(box);
    } else {
      reward->type = RewardType::Normal;
      reward->result = world().random().range(100, 200);
    }
    if (Button* b = boxButton(box)) b->onClick([this, at = Handle<GameObject>(&box)] {
        if (GameObject* o = at.get()) OpenBox(*o);
      });
  }
}

// The box must already carry a RewardBox, which InitReward sees to before calling this.
void RewardManager::chooseBestPrize(GameObject& box) {
  RewardBox& reward = *box.getComponent<RewardBox>();
  std::vector<int> candidates;
  const std::vector<int>& unlocked = SaveData::unlockRoleSkin;
  if (static_cast<int>(unlocked.size()) < _roleSum)
    for (int s : _allRoleSkin)
      if (std::find(unlocked.begin(), unlocked.end(), s) == unlocked.end()) candidates.push_back(s);
  if (!candidates.empty()) {
    const int skin = candidates[static_cast<std::size_t>(world().random().range(0, static_cast<int>(candidates.size())))];
    world().log().info(std::to_string(skin));
    reward.type = RewardType::Role;
    reward.result = skin;
    // A skin number beyond the picture list gets an empty name instead of an index past the end.
    const std::string picture =
        static_cast<std::size_t>(skin) < rewardRoleList.size() ? rewardRoleList[static_cast<std::size_t>(skin)] : "";
    if (GameObject* face = box.findChild("Skin/Skin1"))
      if (Image* image = face->getComponent<Image>()) image->setSprite(picture);
    if (Image* shown = _rewardBestRole.get()) {
      shown->setSprite(picture);
      shown->gameObject().setActive(true);
    }
    return;
  }
  // Every skin is unlocked: the best box pays coins.
  setShown(_rewardBestCoin.get(), true);
  if (GameObject* face = box.findChild("Coin"))
    if (Image* image = face->getComponent<Image>()) image->setSprite(cardBest);
}

void RewardManager::OpenBox(GameObject& curBtn) {
  // Without keys the click is dropped before the button is disabled, so the box can still be
  // opened after an advert refills the keys.
  if (_rewardNum <= 0) return;
  // A box opens once: its button stops taking clicks while it scales away.
  Button* button = boxButton(curBtn);
  if (button && !button->interactable()) return;
  if (button) button->setInteractable(false);

  _rewardNum -= 1;
  _rewardOpenNum += 1;
  // The count is lowered first and then serves as the index of the icon to hide: from 3 keys, the
  // first opening hides child 2 and the last hides child 0.
  if (GameObject* keysRow = _rewardKey.get(); keysRow && _rewardNum < keysRow->childCount())
    keysRow->child(_rewardNum)->setActive(false);

  // Only the keys brought to the panel come out of the stored count: those of an advert are
  // the panel's own, and the count never goes below 0 (keys picked up later would vanish).
  SettingsStore& settings = world().settings();
  keyNum = std::max(0, keys::read(settings, keys::AllKey));
  // With 5 keys stored, the three openings of round 0 leave 2; later rounds leave the stored count
  // alone.
  if (round_ == 0 && keyNum > 0) {
    keyNum -= 1;
    keys::write(settings, keys::AllKey, keyNum);
  }
  world().log().info("现在的钥匙数目：" + std::to_string(keyNum));

  TweenManager& tweens = world().tweens();
  if (button) tweens.scale(button->transform(), Vec3(0.0f), 0.5f);
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayBoxOpenAudio();
  RewardBox* reward = curBtn.getComponent<RewardBox>();
  if (!reward) return;
  if (reward->type == RewardType::Role) {
    if (GameObject* face = curBtn.findChild("Skin")) tweens.scale(face->transform(), Vec3(1.0f), 0.5f);
    if (SkinController* shop = SkinController::instence.get()) {
      // Splits the skin number back into its place in the shop: skin 13 is page 1, slot 4.
      const int page = reward->result / SkinController::kSlotsPerPage;
      const int slot = reward->result % SkinController::kSlotsPerPage;
      // Saving comes first, because ShowUnlockSkin refreshes the shop's buttons from the record
      // that SaveUnlockSkin extends.
      shop->SaveUnlockSkin(page, slot);
      shop->ShowUnlockSkin(page, slot);
    }
    if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayUnlockAudio();
  } else {
    if (GameObject* label = curBtn.findChild("Coin/LittleCoin/Text"))
      if (Text* text = label->getComponent<Text>()) text->setText(std::to_string(reward->result));
    if (GameObject* face = curBtn.findChild("Coin")) tweens.scale(face->transform(), Vec3(1.0f), 0.5f);
    // Each coin gets its own number, so several can fly at once. The amount is entered before the
    // routine starts, which lets LeavePanel pay it if the player goes on mid-flight.
    const int flight = nextFlight_++;
    inFlight_[flight] = reward->result;
    startRoutine(coinFlight(Handle<GameObject>(curBtn.findChild("Coin/coinAnima")), flight));
  }
  if (reward->type != RewardType::Normal) {
    if (GameObject* effects = _effects.get())
      for (int i = 0; i < effects->childCount(); ++i)
        if (ParticleEffect* fx = effects->child(i)->getComponent<ParticleEffect>()) fx->play();
    if (GameObject* content = _rewardBestContent.get()) setShown(content->findChild("bestGet"), true);
    if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayBestGiftAudio();
  }
  if (_rewardNum <= 0) startRoutine(outOfKeys());
}

// Counted from the opening, the coin starts moving at 0.5 s, is credited and begins to shrink at
// 0.6 s, and the sound plays at 0.8 s. The credit does not depend on the coin object still being
// there.
Routine RewardManager::coinFlight(Handle<GameObject> coin, int flight) {
  co_await WaitSeconds{0.5f};
  if (coin && Coin) world().tweens().move(coin->transform(), Coin->transform().position(), 0.5f).setEase(Ease::Linear);
  co_await WaitSeconds{0.1f};
  if (coin) world().tweens().scale(coin->transform(), Vec3(0.0f), 0.4f).setEase(Ease::Linear);
  // Leaving the panel may have credited these coins already.
  if (auto it = inFlight_.find(flight); it != inFlight_.end()) {
    const int amount = it->second;
    inFlight_.erase(it);
    credit(amount);
  }
  co_await WaitSeconds{0.2f};
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayCoinAudio();
}

void RewardManager::credit(int amount) {
  SettingsStore& settings = world().settings();
  // Adds to the stored balance rather than to coinCount, so overlapping flights and changes made
  // elsewhere are kept.
  coinCount = counts::add(keys::read(settings, keys::AllCoin), amount);
  keys::write(settings, keys::AllCoin, coinCount);
  showBalance(coinCount);
  if (Canvas::canvasInhere) Canvas::canvasInhere->BalanceChanged();
}

void RewardManager::showBalance(int balance) {
  if (Text* label = coinNum.get()) label->setText(std::to_string(balance));
}

Routine RewardManager::outOfKeys() {
  // Remembered across the waits: if GetMoreRewardNum runs during the 2 s wait, round_ no longer
  // matches and this routine leaves the decline button at rest, even if the new keys are already
  // spent.
  const int round = round_;
  co_await WaitSeconds{1.5f};
  if (GameObject* tips = Tips.get(); tips && tips->childCount() >= 2) {
    tips->child(0)->setActive(false);
    tips->child(1)->setActive(true);
  }
  playButtonBar(true);
  // With full rounds of three, the totals seen here are 3, 6 and 9. The first two still offer an
  // advert; 9 passes the limit of 7, when no closed box is left.
  if (_rewardOpenNum < kOpenedToFinish) {
    co_await WaitSeconds{2.0f};
    if (round == round_ && _rewardNum <= 0) playBackButton(true);
    co_return;
  }
  if (Button* b = _rewardAdBtn.get()) b->gameObject().setActive(false);
  if (Button* b = _rewardNoBtn.get()) b->gameObject().setActive(false);
  if (Button* b = _rewardContinueBtn.get()) b->gameObject().setActive(true);
}

void RewardManager::AdGetMoreButton() {
  if (Middleware::adInhere) Middleware::adInhere->ShowRewardAd("RewardBox");
}

void RewardManager::GetMoreRewardNum() {
  if (GameObject* keysRow = _rewardKey.get())
    for (int i = 0; i < keysRow->childCount(); ++i) keysRow->child(i)->setActive(true);
  // Sets the count instead of adding to it, so it never exceeds the number of key icons.
  _rewardNum = kKeysPerRound;
  if (GameObject* tips = Tips.get(); tips && tips->childCount() >= 2) {
    tips->child(1)->setActive(false);
    tips->child(0)->setActive(true);
  }
  // From here on OpenBox stops charging stored keys, and an outOfKeys still in its second wait
  // gives up.
  round_ += 1;
  playButtonBar(false);
  playBackButton(false);
}

void RewardManager::LeavePanel() {
  // Empties the map before paying, so a coinFlight that resumes later finds no entry and credits
  // nothing.
  const auto pending = std::exchange(inFlight_, {});
  for (const auto& [flight, amount] : pending) credit(amount);
  if (Canvas::canvasInhere) Canvas::canvasInhere->GiftNextLevel();
}

void RewardManager::playButtonBar(bool forwards) { bounce(_rewardAdBtn.get(), forwards); }

void RewardManager::playBackButton(bool forwards) { bounce(_rewardNoBtn.get(), forwards); }

// Forwards: the button swells and settles twice; backwards: it is at rest at once.
void RewardManager::bounce(Button* button, bool forwards) {
  if (!button) return;
  Transform& t = button->transform();
  // A bounce cut off halfway would leave the button enlarged, so running tweens are stopped and
  // the scale reset before a new one starts.
  world().tweens().killAll(button->gameObject());
  t.setLocalScale(Vec3(1.0f));
  // Four yoyo legs of 0.25 s run up, down, up, down and end at scale 1 after one second; an odd
  // number would end at 1.12.
  if (forwards) world().tweens().scale(t, Vec3(1.12f), 0.25f).setLoops(4, LoopType::Yoyo).setEase(Ease::InOutQuad);
}

}  // namespace sky
