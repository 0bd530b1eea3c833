/*
 * Runs one level from placing it to its outcome and the reload that follows. awake places the
 * level, start fills the HUD from the stored settings, and Victory and Failed settle the outcome,
 * each shutting out the other through isVic and isFailed and showing its panel later by invoke.
 * Progress, coins, keys and the isStart and isFailed flags reach the next level through the
 * settings store, so they must be written before RestartGame.
 */
#include "game/play/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TweenManager.h"
#include "engine/render/ParticleEffect.h"
#include "game/look/Palette.h"
#include "engine/core/World.h"
#include "engine/device/Random.h"
#include "engine/text/Localisation.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/play/AdsManager.h"
#include "game/play/CountUp.h"
#include "game/play/EndlessRun.h"
#include "game/play/GameManager.h"
#include "game/play/Guide.h"
#include "game/play/Line.h"
#include "game/play/Middleware.h"
#include "game/play/SkinController.h"
#include "game/sound/SoundManager.h"
#include "game/state/Counts.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<Canvas> Canvas::canvasInhere;

void Canvas::awake() {
  canvasInhere = this;
  InitialLevelMethod();
  // isStart is 1 once the home panel was closed or a level was left for the next, so a reloaded
  // scene goes straight to play; FailedRestartGame writes 0 after an endless run to bring the
  // panel back.
  if (sky::keys::read(world().settings(), sky::keys::isStart) == 1) {
    if (GameObject* home = gameObject().findChild("Home")) home->setActive(false);
  }
}

void Canvas::start() {
  SettingsStore& settings = world().settings();
  if (sky::keys::read(settings, sky::keys::isFailed) == 1) {
    sky::keys::write(settings, sky::keys::isFailed, 0);
    if (AdsManager::instance) AdsManager::instance->ShowInterstitialAd();
  }
  languageSetNum = sky::keys::read(settings, sky::keys::CurrentLanguage);
  // A negative index becomes a huge unsigned number in the cast, so this one test covers both
  // ends: -1 and 5 each give 0.
  const std::size_t lang = static_cast<std::size_t>(languageSetNum) < language.size()
                               ? static_cast<std::size_t>(languageSetNum)
                               : 0;  // a stored index out of range plays in English
  if (setLanguageText) setLanguageText->setText(languageText[lang]);
  world().localisation().setLanguage(language[lang]);
  UIAdaptionchoose();
  if (AdsManager* ads = AdsManager::instance.get()) {
    RefreshAdBtn(ads->isLoaded);
    // The handler captures this controller, so its number is kept for RemoveAction to withdraw it
    // in onDestroy; left in place, it would call into a destroyed object.
    adHandler_ = ads->addRefreshAdBtn([this](bool loaded) { RefreshAdBtn(loaded); });
  }
  ShowKey();
  levelNum = sky::keys::read(settings, sky::keys::LevelNum);
  invoke(&Canvas::LevelTextShow, 0.3f, "LevelTextShow");
  CoinNum = sky::keys::read(settings, sky::keys::AllCoin);
  if (Coin) Coin->setText(std::to_string(CoinNum));
  if (CountUp* count = countOf(Coin)) count->showNow(CoinNum);
  if (GameObject* shop = gameObject().findChild("ShopButton"))
    if (Button* b = shop->getComponent<Button>()) b->onClick([this] { Shop(); });
  if (GameObject* home = gameObject().findChild("Home")) {
    if (Button* b = home->getComponent<Button>()) {
      if (levelNum != 0)
        b->onClick([this] { StartGame(); });
      else
        b->onClick([this] { GuideStartGame(); });
    }
  }
}

void Canvas::onDestroy() { RemoveAction(); }

void Canvas::InitialLevelMethod() {
  // The early return leaves LoadLevel unread during a run. The endless flag set here is what
  // Victory, Failed, the level text and the restart test later to take their own branch.
  if (EndlessRun* run = EndlessRun::runInhere.get(); run && run->playing() && run->levelTemplate()) {
    endless = true;  // the run's own level; the stored progress stays where it was
    LevelContent = run->levelTemplate();
    initialLevel = LevelContent->name;
    world().instantiate(*LevelContent);
    return;
  }
  levelResource = sky::keys::read(world().settings(), sky::keys::LoadLevel);
  initialLevel = "Level/" + std::to_string(levelResource);
  LevelContent = world().resources().loadTemplate(initialLevel);
  if (LevelContent) world().instantiate(*LevelContent);
}

float Canvas::roundedAspect(float width, float height) {
  if (width <= 0.0f) return 0.0f;
  const double ratio = static_cast<double>(height) / static_cast<double>(width);
  // 1996 by 1000 gives 199.6, rounded to 200, so 2.0: a screen slightly less than twice as high as
  // wide still counts as tall in UIAdaptionchoose.
  return static_cast<float>(std::nearbyint(ratio * 100.0) / 100.0);  // default rounding: ties to even
}

void Canvas::UIAdaptionchoose() {
  const Vec2 screen = world().events().screenSize();
  aspectRatio = roundedAspect(screen.x, screen.y);
  if (aspectRatio < 2.0f) return;
  if (camera) world().tweens().moveLocalAxis(camera->transform(), 1, 24.4f, 0.0f);
  if (auto* hud = gameObject().getComponent<UiCanvas>()) hud->scaler().setMatchWidthOrHeight(0.0f);
}

void Canvas::RefreshAdBtn(bool isLoaded) {
  auto mark = [](Button& b, bool waiting) {
    if (GameObject* load = b.gameObject().findChild("AdLoad")) load->setActive(waiting);
  };
  // The bound i + 1 < size leaves out the last button, which RedoButton handles below, and holds
  // for an empty list, where size() - 1 would wrap.
  for (std::size_t i = 0; i + 1 < adBtn.size(); ++i) {
    if (Button* b = adBtn[i].get()) {
      b->setInteractable(isLoaded);
      mark(*b, !isLoaded);
    }
  }
  // The loop has just disabled index 9 with the others; it is switched back on here, so this has
  // to follow the loop.
  if (!isLoaded && adBtn.size() > 9) {
    if (Button* b = adBtn[9].get()) {
      b->setInteractable(true);
      mark(*b, false);
    }
  }
  // The redo button, last, follows the same readiness and whether there is a path to take back.
  if (Line::LineInhere) Line::LineInhere->RedoButton();
}

void Canvas::RemoveAction() {
  if (AdsManager* ads = AdsManager::instance.get(); ads && adHandler_ != 0) ads->removeRefreshAdBtn(adHandler_);
  adHandler_ = 0;
}

void Canvas::ShowKey() {
  keyCount = sky::keys::read(world().settings(), sky::keys::AllKey);
  markKeys(keys.get(), keyCount);
}

void Canvas::LevelTextShow() {
  if (endless && EndlessRun::runInhere) {
    if (GameObject* word = gameObject().findChild("HUD/LevelWord"))
      if (Text* t = word->getComponent<Text>()) t->setLocalisationKey("endless");
    if (levelShow) levelShow->setText(std::to_string(EndlessRun::runInhere->number()));
    return;
  }
  if (levelShow) levelShow->setText(std::to_string(counts::add(levelNum, 1)));
}

GameObject* Canvas::homeImage() const {
  GameObject* home = gameObject().findChild("Home");
  return home ? home->child(0) : nullptr;
}

void Canvas::StartGame() {
  if (GameObject* picture = homeImage())
    if (Image* image = picture->getComponent<Image>()) world().tweens().fade(*image, 0.0f, 0.6f);
  // The delay equals the length of the fade, so the panel is switched off once the picture has
  // faded out.
  invoke(&Canvas::CloseHomePanel, 0.6f, "CloseHomePanel");
}

void Canvas::GuideStartGame() {
  if (GameObject* picture = homeImage())
    if (Image* image = picture->getComponent<Image>()) world().tweens().fade(*image, 1.0f, 0.6f);
  if (Guide::guideInHere) Guide::guideInHere->ShowTips();
  invoke(&Canvas::CloseHomePanel, 0.6f, "CloseHomePanel");
}

void Canvas::CloseHomePanel() {
  if (GameObject* home = gameObject().findChild("Home")) home->setActive(false);
  sky::keys::write(world().settings(), sky::keys::isStart, 1);
}

}  // namespace sky

namespace sky {

// ---- outcome ----

void Canvas::showPanel(const char* name, float alpha, float seconds) {
  GameObject* panel = gameObject().findChild(name);
  if (!panel) return;
  panel->setActive(true);
  if (Image* background = panel->getComponent<Image>()) world().tweens().fade(*background, alpha, seconds);
}

CountUp* Canvas::countOf(const Handle<Text>& label) {
  return label ? label->gameObject().getComponent<CountUp>() : nullptr;
}

void Canvas::showCoins() {
  if (CountUp* count = countOf(Coin))
    count->countTo(CoinNum);
  else if (Coin)
    Coin->setText(std::to_string(CoinNum));
  if (SkinController::instence) SkinController::instence->ShowCoins();
}

void Canvas::BalanceChanged() {
  CoinNum = sky::keys::read(world().settings(), sky::keys::AllCoin);
  showCoins();
}

void Canvas::markKeys(GameObject* row, int count) {
  if (!row) return;
  // Taking the smaller number keeps child(i) within the row: 5 keys in a row of 3 mark 3, and a
  // negative count marks none.
  const int marked = std::min(count, row->childCount());
  for (int i = 0; i < marked; ++i)
    if (Image* icon = row->child(i)->getComponent<Image>()) icon->setOverrideSprite(keyUnlock);
}

void Canvas::Victory() {
  // A lost level stays lost; after a win, isVic does the same against Failed and NoteCrash.
  if (isFailed) return;
  invoke(&Canvas::DelayShowWin, 1.0f, "DelayShowWin");
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayVictoryAudio();
  if (endless && EndlessRun::runInhere) {
    EndlessRun::runInhere->Won();  // the run goes on; the levels passed stay as they were
  } else {
    // Both numbers are stored now, not when the player leaves the panel, so a reload from here on
    // finds the next level.
    levelNum = counts::add(levelNum, 1, counts::kMaxLevel);
    sky::keys::write(world().settings(), sky::keys::LevelNum, levelNum);
    levelResource = counts::add(levelResource, 1, counts::kMaxLevel);
    sky::keys::write(world().settings(), sky::keys::LoadLevel, levelResource);
  }
  isVic = true;
  // KeyAccount raises keyCount in memory only, so picked-up keys become lasting here, on a win.
  // The write must come before ShowKey and GiftCount, which read AllKey back and would otherwise
  // lose the new key.
  sky::keys::write(world().settings(), sky::keys::AllKey, keyCount);
  ShowKey();
  GiftCount();
}

void Canvas::GiftCount() {
  keyCount = sky::keys::read(world().settings(), sky::keys::AllKey);
  if (keyCount < 0) return;
  Image* meter = winGiftVolume.get();
  if (keyCount == 0) {
    if (meter) meter->setFillAmount(0.0f);
    return;
  }
  if (meter) meter->setFillAmount(keyCount == 1 ? 0.3f : keyCount == 2 ? 0.6f : 1.0f);
  markKeys(winKeys.get(), keyCount);
}

void Canvas::DelayShowWin() {
  // Victory raised levelNum before this delayed call, so the level just won is counted: winning
  // the third makes 3, 3 % 3 is 0, and the advert is asked for.
  const int passed = endless && EndlessRun::runInhere ? EndlessRun::runInhere->length() : levelNum;
  if (passed % 3 == 0 && Middleware::adInhere) Middleware::adInhere->ShowInterstitialAd();
  showPanel("WinPanel", 0.4f, 3.0f);
  celebrate();
  // Picked-up coins were paid by CoinShow as they were taken, so the other branch only shows them.
  // A level without any earns 5 here; levelCoins is set first because countWinCoins counts up to
  // it, and DoubleReward multiplies it later.
  if (levelCoins == 0) {
    levelCoins = 5;
    if (winCoins) winCoins->setText("+ 5");
    countWinCoins();
    CoinNum = counts::add(sky::keys::read(world().settings(), sky::keys::AllCoin), 5);  // what others spent or paid stays
    sky::keys::write(world().settings(), sky::keys::AllCoin, CoinNum);
    showCoins();
  } else if (winCoins) {
    winCoins->setText("+ " + std::to_string(levelCoins));
    countWinCoins();
  }
}

// The win's moment: the title pops in and coloured sparks burst over the field.
void Canvas::celebrate() {
  if (GameObject* title = gameObject().findChild("WinPanel/Card/Title")) {
    title->transform().setLocalScale(Vec3(0.4f));
    world().tweens().scale(title->transform(), Vec3(1.0f), 0.45f).setEase(Ease::OutBack);
  }
  const struct {
    Vec3 at;
    Vec4 colour;
  } kBursts[] = {{{-3.5f, 4.0f, 5.0f}, palette::kYellow}, {{3.5f, 4.0f, 5.0f}, palette::kRed},
                 {{0.0f, 4.0f, 8.0f}, palette::kBlue},    {{0.0f, 4.0f, 2.0f}, palette::kGreen}};
  for (const auto& b : kBursts) {
    GameObject& o = world().createObject("WinSparks");
    o.transform().setPosition(b.at);
    ParticleEffect& fx = o.addComponent<ParticleEffect>(ParticleKind::Spark, b.colour);
    fx.setCount(28);
    fx.play();
    world().destroy(o, 2.5f);
  }
}

// The level's coins count up from nothing as the panel opens; the text ends as set.
void Canvas::countWinCoins() {
  if (CountUp* count = countOf(winCoins)) {
    // The label goes to 0 first because countTo runs from the number last shown.
    count->showNow(0);
    count->countTo(levelCoins);
  }
}

void Canvas::NextLevel() {
  sky::keys::write(world().settings(), sky::keys::isStart, 1);
  // With three keys the gift panel opens and no level is loaded here; that is left to
  // GiftNextLevel.
  if (keyCount >= 3) {
    if (GameObject* win = gameObject().findChild("WinPanel")) win->setActive(false);
    if (GameObject* gift = gameObject().findChild("GiftPanel")) gift->setActive(true);
    return;
  }
  GiftNextLevel();
}

void Canvas::GiftNextLevel() {
  randomLevel = world().random().range(2, 96);  // 2 to 95 inclusive
  // This must precede RestartGame, since the reload places the level that LoadLevel names. The
  // number Victory stored stands until 97 levels are passed; from then on the random one replaces
  // it.
  if (levelNum >= 97) sky::keys::write(world().settings(), sky::keys::LoadLevel, randomLevel);
  RestartGame();
}

void Canvas::RestartGame() {
  if (EndlessRun* run = EndlessRun::runInhere.get(); endless && run && run->playing()) {
    run->LoadNext();  // the run's next level, once it is proven
    return;
  }
  SceneName = world().activeSceneName();
  world().loadScene(SceneName);
}

void Canvas::Failed() {
  // Only the first loss counts, and none after a win, so the panel, the sound and the mission
  // calls come once.
  if (isVic || isFailed) return;
  if (GameManager::instance) {
    GameManager::instance->SetMissionStates(1);
    GameManager::instance->SetMissionStates(3);
  }
  if (Line::LineInhere) Line::LineInhere->PausePlane();
  invoke(&Canvas::DelayShowFailed, 0.5f, "DelayShowFailed");
  isFailed = true;
  if (endless && EndlessRun::runInhere) {
    EndlessRun::runInhere->Lost();  // a run ends at its first loss; skipping would pass a level of the ordinary set
    if (GameObject* skip = gameObject().findChild("FailedPanel/Card/SkipButton")) skip->setActive(false);
  }
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayFailedAudio();
}

void Canvas::NoteCrash(CrashCause cause) {
  // Refused once the level is decided, so a crash has to be noted before Failed is called.
  if (!isVic && !isFailed && crashCause == CrashCause::None) crashCause = cause;
}

void Canvas::DelayShowFailed() {
  world().time().setTimeScale(1.0f);
  if (Text* reason = failReason.get()) {
    reason->setLocalisationKey(std::string(crashCauseKey(crashCause)));
    // The line is hidden when no crash was noted, as the panel also serves a loss without a cause.
    reason->gameObject().setActive(crashCause != CrashCause::None);
  }
  showPanel("FailedPanel", 0.4f, 2.0f);
}

void Canvas::FailedRestartGame() {
  sky::keys::write(world().settings(), sky::keys::isFailed, 1);
  world().time().setTimeScale(1.0f);
  // After a run the home panel comes back, where the next run begins.
  sky::keys::write(world().settings(), sky::keys::isStart, endless ? 0 : 1);
  RestartGame();
}

// ---- coins and keys ----

void Canvas::CoinShow() {
  CoinNum = sky::keys::read(world().settings(), sky::keys::AllCoin);
  if (CoinNum < 0) {
    CoinNum = 0;
    showCoins();
    return;
  }
  CoinNum = counts::add(CoinNum, 1);
  // The level's share is counted beside the balance, so that CoinReturnShow can take it back and
  // the win panel can show it.
  levelCoins = counts::add(levelCoins, 1);
  showCoins();
  sky::keys::write(world().settings(), sky::keys::AllCoin, CoinNum);
}

void Canvas::CoinReturnShow() {
  CoinNum = counts::add(sky::keys::read(world().settings(), sky::keys::AllCoin), -levelCoins);
  // Each picked-up coin calls this on a reset, but the first call takes back the whole share: with
  // 100 held, 3 of them from this level, it stores 97, and the next calls subtract 0.
  levelCoins = 0;
  if (CoinNum < 0) {
    CoinNum = 0;
    showCoins();
    return;
  }
  showCoins();
  sky::keys::write(world().settings(), sky::keys::AllCoin, CoinNum);
}

void Canvas::KeyAccount() {
  // The new count is not stored here but by Victory, so a lost level gives no key.
  keyCount = counts::add(sky::keys::read(world().settings(), sky::keys::AllKey), 1);
  markKeys(keys.get(), keyCount);
}

// ---- advert rewards ----

void Canvas::Reward() {
  world().time().setTimeScale(1.0f);
  // Passes the level without Victory: both progress numbers are raised and stored before the
  // reload, while keys picked up in the level are not.
  levelNum = counts::add(levelNum, 1, counts::kMaxLevel);
  sky::keys::write(world().settings(), sky::keys::LevelNum, levelNum);
  levelResource = counts::add(levelResource, 1, counts::kMaxLevel);
  sky::keys::write(world().settings(), sky::keys::LoadLevel, levelResource);
  RestartGame();
}

void Canvas::DoubleReward() {
  // The level's coins are already in the balance, so five times their number comes on top: after 8
  // coins the balance rises by 40, making 48 for the level.
  levelCoins = counts::times(levelCoins, 5);
  CoinNum = counts::add(sky::keys::read(world().settings(), sky::keys::AllCoin), levelCoins);
  sky::keys::write(world().settings(), sky::keys::AllCoin, CoinNum);
  showCoins();
  RestartGame();
}

void Canvas::RefreshAdReward() {
  // The reward may arrive after the level is decided; the redo is then dropped.
  if (!isVic && !isFailed && Line::LineInhere) Line::LineInhere->Redo();
}

void Canvas::WatchAdCoinsReward() {
  // These coins stay out of levelCoins, so a field reset does not take them back.
  CoinNum = counts::add(sky::keys::read(world().settings(), sky::keys::AllCoin), 500);
  sky::keys::write(world().settings(), sky::keys::AllCoin, CoinNum);
  showCoins();
}

void Canvas::PassLevel() {
  if (Middleware::adInhere) Middleware::adInhere->ShowRewardAd("PassLevel");
}

void Canvas::WatchAdDouble() {
  if (Middleware::adInhere) Middleware::adInhere->ShowRewardAd("DoubleCoins");
}

void Canvas::ShopButtonInteractableFalse() {
  if (GameObject* shop = gameObject().findChild("ShopButton"))
    if (Button* b = shop->getComponent<Button>()) b->setInteractable(false);
}

void Canvas::ShopButtonInteractableTrue() {
  if (GameObject* shop = gameObject().findChild("ShopButton"))
    if (Button* b = shop->getComponent<Button>()) b->setInteractable(true);
}

}  // namespace sky
