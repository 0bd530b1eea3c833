#include "game/scenes/LevelScene.h"

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/Palette.h"
#include "game/look/SoundBank.h"
#include "game/look/UiKit.h"
#include "game/play/Canvas.h"
#include "game/play/CountUp.h"
#include "game/play/DailyPanel.h"
#include "game/play/EndlessRun.h"
#include "game/play/GameManager.h"
#include "game/play/GiftPanel.h"
#include "game/play/Guide.h"
#include "game/play/Line.h"
#include "game/play/Middleware.h"
#include "game/play/MissionPanel.h"
#include "game/play/Ray.h"
#include "game/play/ShopPanel.h"
#include "game/scenes/ScreenLayout.h"
#include "game/sound/BGMManager.h"
#include "game/sound/SettingsPanel.h"
#include "game/sound/SoundManager.h"

namespace sky {

namespace {

using namespace palette::ui;

void buildCamera(World& w) {
  GameObject& cam = w.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.addComponent<Camera>();
  cam.transform().setPosition({0.0f, 20.0f, 0.0f});
  cam.transform().setRotation(lookRotation({0, -1, 0}, {0, 0, 1}));  // straight down, +z up the screen
}

// A button that needs a rewarded advert: its "AdLoad" child shows while none is ready.
// The label takes the room right of the icon, a little apart from it.
Button& adButton(GameObject& parent, const std::string& name, const ui::Place& place, const std::string& key) {
  Button& b = ui::button(parent, name, place, "", kAd);
  ui::image(b.gameObject(), "Video", ui::at({0.0f, 0.5f}, {60, 0}, {64, 64}), "icon/video", kWhite)
      .setRaycastTarget(false);
  ui::label(b.gameObject(), "Label", ui::Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {46, 0}, {-120, 0}}, key, "", 40, kWhite,
            TextAlignment::MiddleCenter);
  GameObject& load = ui::rect(b.gameObject(), "AdLoad", ui::stretch());
  Image& shade = ui::image(load, "Shade", ui::stretch(), "", hexColour(0x5A6272));
  ui::rounded(shade);
  shade.setRaycastTarget(false);
  ui::label(load, "Text", ui::stretch(), "adWait", "", 36, kWhite, TextAlignment::MiddleCenter);
  return b;
}

GameObject& keyRow(GameObject& parent, const std::string& name, const ui::Place& place, float icon) {
  GameObject& row = ui::rect(parent, name, place);
  for (int i = 0; i < 3; ++i)
    ui::image(row, "Key" + std::to_string(i), ui::at({0.5f, 0.5f}, {(static_cast<float>(i) - 1.0f) * icon * 1.15f, 0},
                                                  {icon, icon}),
              "icon/keyEmpty", kWhite)
        .setRaycastTarget(false);
  return row;
}

// Every HUD item is placed for the screen by ScreenLayout, at start and after each resize.
const ui::Place kPlacedByLayout{};

void buildHud(GameObject& root, Canvas& c) {
  GameObject& hud = ui::rect(root, "HUD", ui::stretch());
  // The coin balance.
  ui::image(hud, "CoinBack", kPlacedByLayout, "", hexColour(0x000000, 0.25f)).setRaycastTarget(false);
  ui::image(hud, "CoinIcon", kPlacedByLayout, "icon/coin", kWhite).setRaycastTarget(false);
  c.Coin = &ui::label(hud, "Coin", kPlacedByLayout, "", "0", 52, kWhite, TextAlignment::MiddleLeft);
  c.Coin->gameObject().addComponent<CountUp>();
  // The level number.
  ui::label(hud, "LevelWord", kPlacedByLayout, "level", "", 40, kWhite, TextAlignment::MiddleCenter);
  c.levelShow = &ui::label(hud, "LevelNumber", kPlacedByLayout, "", "", 80, kWhite, TextAlignment::MiddleCenter);
  // Held keys.
  c.keys = &keyRow(hud, "Keys", kPlacedByLayout, 68);
  c.keyUnlock = "icon/key";
  // The shop, settings and missions buttons.
  ui::button(root, "ShopButton", kPlacedByLayout, "icon/shop");
  Button& settings = ui::button(root, "SettingButton", kPlacedByLayout, "icon/settings");
  settings.onClick([&c] { c.SettingBtn(true); });
  Button& missions = ui::button(root, "MissionButton", kPlacedByLayout, "icon/missions");
  missions.onClick([&c] { c.MissionPanelSwitch(true); });
  GameObject& dot = ui::image(missions.gameObject(), "RedPoint", ui::at({0.85f, 0.85f}, {0, 0}, {36, 36}), "",
                              hexColour(0xE84A4A))
                        .gameObject();
  dot.setActive(false);
  // The language switch: the language between a step back and forward.
  c.setLanguageText = &ui::label(hud, "LanguageText", kPlacedByLayout, "", "English", 36, hexColour(0xFFFFFF, 0.8f),
                                 TextAlignment::MiddleCenter);
  const struct {
    const char* name;
    const char* arrow;
    int direction;
  } steps[] = {{"LanguageBack", "◀", 0}, {"LanguageNext", "▶", 1}};
  for (const auto& step : steps) {
    Button& b = ui::button(root, step.name, kPlacedByLayout, "", hexColour(0x000000, 0.25f));
    ui::label(b.gameObject(), "Label", ui::stretch(), "", step.arrow, 34, kWhite, TextAlignment::MiddleCenter);
    b.onClick([&c, direction = step.direction] { c.SetLanguage(direction); });
  }
}

// A panel's card with its title and a close button that runs `close`.
GameObject& panelCard(GameObject& panel, const std::string& title, std::function<void()> close) {
  GameObject& card =
      ui::card(panel, "Card", ui::Place{{0.06f, 0.26f}, {0.94f, 0.74f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, kPanel).gameObject();
  ui::panelMotion(panel, card);
  ui::label(card, "Title", ui::Place{{0.15f, 1}, {0.85f, 1}, {0.5f, 1}, {0, -30}, {0, 110}}, title, "", 72, kInk,
            TextAlignment::MiddleCenter);
  Button& x = ui::button(card, "CloseButton", ui::Place{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {124, 124}}, "icon/close");
  x.onClick(std::move(close));
  return card;
}

void buildHome(GameObject& root) {
  Button& home = ui::button(root, "Home", ui::stretch(), "", hexColour(0x0B1A2E, 0.0f));
  // The first child is the picture that fades when the player taps to start: a plate behind
  // the title, so the field shows clear around it.
  Image& plate = ui::image(home.gameObject(), "Picture", kPlacedByLayout, "", hexColour(0x1D4E89, 0.5f));
  ui::rounded(plate, true);
  plate.setRaycastTarget(false);
  // Name, play button and "tap to play": ScreenLayout puts them about the field's middle,
  // clear of the level's fliers.
  ui::label(home.gameObject(), "Name", kPlacedByLayout, "gameName", "", 150, kWhite, TextAlignment::MiddleCenter);
  ui::image(home.gameObject(), "Play", kPlacedByLayout, "icon/play", kWhite).setRaycastTarget(false);
  ui::label(home.gameObject(), "Tap", kPlacedByLayout, "tapToPlay", "", 64, kWhite, TextAlignment::MiddleCenter);
  // The other ways in: an endless run of generated levels, and the day's run, the same for all.
  GameObject& modes = ui::rect(home.gameObject(), "Modes", kPlacedByLayout);
  const struct {
    const char* name;
    const char* key;
    bool daily;
    ui::Place place;
  } ways[] = {{"EndlessButton", "endless", false, ui::Place{{0, 0}, {0.48f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}},
              {"DailyFlightButton", "dailyFlight", true, ui::Place{{0.52f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}}};
  for (const auto& way : ways) {
    Button& b = ui::button(modes, way.name, way.place, "", kGo);
    ui::label(b.gameObject(), "Label", ui::stretch(), way.key, "", 48, kWhite, TextAlignment::MiddleCenter);
    b.onClick([daily = way.daily] {
      if (EndlessRun::runInhere && !EndlessRun::runInhere->waiting()) EndlessRun::runInhere->Begin(daily);
    });
  }
}

void buildWinPanel(GameObject& root, Canvas& c, std::vector<Handle<Button>>& ads) {
  GameObject& win = ui::panel(root, "WinPanel", 0.0f);  // its dim fades in as the level ends
  GameObject& card = ui::card(win, "Card", ui::at({0.5f, 0.52f}, {0, 0}, {860, 900}), kPanel).gameObject();
  ui::panelMotion(win, card);
  ui::label(card, "Title", ui::at({0.5f, 0.88f}, {0, 0}, {760, 130}), "victory", "", 96, kGo,
            TextAlignment::MiddleCenter);
  ui::image(card, "CoinIcon", ui::at({0.5f, 0.70f}, {-70, 0}, {96, 96}), "icon/coin", kWhite).setRaycastTarget(false);
  c.winCoins = &ui::label(card, "WinCoins", ui::Place{{0.5f, 0.70f}, {0.5f, 0.70f}, {0.0f, 0.5f}, {-10, 0}, {260, 100}},
                          "", "+ 0", 72, kInk, TextAlignment::MiddleLeft);
  c.winCoins->gameObject().addComponent<CountUp>().prefix = "+ ";
  ui::image(card, "GiftBox", ui::at({0.5f, 0.53f}, {0, 0}, {140, 140}), "icon/gift", kWhite).setRaycastTarget(false);
  ui::image(card, "GiftBack", ui::at({0.5f, 0.43f}, {0, 0}, {560, 36}), "", hexColour(0xD8DEE8))
      .setRaycastTarget(false);
  Image& meter = ui::image(card, "GiftVolume", ui::at({0.5f, 0.43f}, {0, 0}, {560, 36}), "", hexColour(0xF2C232));
  meter.setType(Image::Type::Filled);
  meter.setFillMethod(Image::FillMethod::Horizontal);
  meter.setFillAmount(0.0f);
  meter.setRaycastTarget(false);
  c.winGiftVolume = &meter;
  c.winKeys = &keyRow(card, "WinKeys", ui::at({0.5f, 0.35f}, {0, 0}, {300, 80}), 64);
  Button& next = ui::button(card, "NextButton", ui::at({0.5f, 0.085f}, {0, 0}, {420, 124}), "", kGo);
  ui::label(next.gameObject(), "Label", ui::stretch(), "next", "", 56, kWhite, TextAlignment::MiddleCenter);
  next.onClick([&c] { c.NextLevel(); });
  Button& twice = adButton(card, "DoubleButton", ui::at({0.5f, 0.235f}, {0, 0}, {520, 124}), "doubleCoins");
  twice.onClick([&c] { c.WatchAdDouble(); });
  ads[0] = &twice;
}

void buildFailedPanel(GameObject& root, Canvas& c, std::vector<Handle<Button>>& ads) {
  GameObject& failed = ui::panel(root, "FailedPanel", 0.0f);
  GameObject& card = ui::card(failed, "Card", ui::at({0.5f, 0.52f}, {0, 0}, {860, 700}), kPanel).gameObject();
  ui::panelMotion(failed, card);
  ui::label(card, "Title", ui::at({0.5f, 0.82f}, {0, 0}, {760, 130}), "failed", "", 96, hexColour(0xE84A4A),
            TextAlignment::MiddleCenter);
  // What happened, under the title: set as the panel opens.
  c.failReason = &ui::label(card, "Reason", ui::at({0.5f, 0.66f}, {0, 0}, {780, 90}), "", "", 48, kInk,
                            TextAlignment::MiddleCenter);
  Button& restart = ui::button(card, "RestartButton", ui::at({0.5f, 0.2f}, {0, 0}, {520, 124}), "", kGo);
  ui::label(restart.gameObject(), "Label", ui::stretch(), "tryAgain", "", 56, kWhite, TextAlignment::MiddleCenter);
  restart.onClick([&c] { c.FailedRestartGame(); });
  Button& skip = adButton(card, "SkipButton", ui::at({0.5f, 0.45f}, {0, 0}, {520, 124}), "skipLevel");
  skip.onClick([&c] { c.PassLevel(); });
  ads[1] = &skip;
}

// Panels that the menus, gift boxes, missions and daily reward fill; their advert
// buttons take their places in the level controller's list now.
void buildMenuPanels(GameObject& root, Canvas& c, std::vector<Handle<Button>>& ads) {
  ads[3] = &buildGiftPanel(root.world(), ui::panel(root, "GiftPanel", 0.0f), adButton);  // it has its own backdrop
  buildSettingsPanel(panelCard(ui::panel(root, "SettingPanel"), "settings", [&c] { c.SettingBtn(false); }));
  buildMissionPanel(root.world(), root, c, ads);
}

void buildBottomBar(GameObject& root, Canvas& c, std::vector<Handle<Button>>& ads) {
  Button& coins = adButton(root, "FreeCoinsButton", kPlacedByLayout, "freeCoins");
  coins.onClick([&c] { c.ShopAddMoneyOnClick(); });
  ads[2] = &coins;
  Button& watch = adButton(root, "AdWatchButton", kPlacedByLayout, "watchAdCoins");
  watch.onClick([&c] { c.AdWatchBtn("CoinsReward"); });
  ads[9] = &watch;
  Button& redo = adButton(root, "RedoButton", kPlacedByLayout, "");
  redo.gameObject().findChild("Label")->getComponent<Text>()->setText("↶");
  redo.onClick([&c] { c.RefreshButton(); });
  ads[10] = &redo;
}

// The hints are placed on the field by ScreenLayout.
void buildGuide(World& w, GameObject& root) {
  GameObject& panel = ui::rect(root, "GuidePanel", ui::stretch());
  Guide& guide = w.createObject("Guide").addComponent<Guide>();
  guide.GuidePanel = &panel;
  Image& hand = ui::image(panel, "Hand", kPlacedByLayout, "icon/hand", kWhite);
  hand.setRaycastTarget(false);
  guide.hand = &hand.gameObject();
  guide.Tip = &ui::label(panel, "Tip", kPlacedByLayout, "drawHint", "", 48, kWhite,
                         TextAlignment::MiddleCenter)
                   .gameObject();
  guide.missileTip = &ui::label(panel, "MissileTip", kPlacedByLayout, "missileHint", "",
                                44, kWhite, TextAlignment::MiddleCenter)
                          .gameObject();
  guide.ufoTip =
      &ui::label(panel, "UfoTip", kPlacedByLayout, "ufoHint", "", 44, kWhite,
                 TextAlignment::MiddleCenter)
           .gameObject();
  guide.missileTip->setActive(false);
  guide.ufoTip->setActive(false);
  panel.setActive(false);
  // Over the top of the field, under the HUD's top band.
  Text& together = ui::label(root, "TogetherTip", ui::Place{{0.04f, 1}, {0.96f, 1}, {0.5f, 1}, {0, -330}, {0, 90}},
                             "takeOffTogether", "", 34, kWhite, TextAlignment::MiddleCenter);
  together.setRaycastTarget(false);
  guide.togetherTip = &together.gameObject();
  guide.togetherTip->setActive(false);
}

void buildLines(World& w) {
  GameObject& root = w.createObject("Line");
  Line& line = root.addComponent<Line>();
  const struct {
    const char* name;
    Vec4 colour;
  } lines[] = {{"Red", palette::kRed},       {"Blue", palette::kBlue},         {"Green", palette::kGreen},
               {"Yellow", palette::kYellow}, {"CannonLine", palette::kMissile}, {"UAVLine", palette::kDrone}};
  for (std::size_t i = 0; i < 6; ++i) {
    GameObject& o = w.createObject(lines[i].name, &root);
    o.addComponent<LineRenderer>().setColour(palette::shade(lines[i].colour, 1.08f));
    line.Lines[i] = &o;
  }
}

// The music plays on a source of its own object, made with the first level scene and kept
// across loads: each level's BGMManager takes it over, and the music carries on.
AudioSource& musicSource(World& w) {
  for (GameObject* o : w.roots())
    if (o->name() == "Music")
      if (AudioSource* s = o->getComponent<AudioSource>()) return *s;
  GameObject& music = w.createObject("Music");
  w.keepAcrossLoads(music);
  AudioSource& s = music.addComponent<AudioSource>(w.audio());
  s.setMusic(true);
  return s;
}

void buildSound(World& w) {
  GameObject& sound = w.createObject("SoundManager");
  AudioSource& loop = sound.addComponent<AudioSource>(w.audio());
  loop.setClip(SoundBank::engineLoop());
  SoundManager& s = sound.addComponent<SoundManager>();
  s.BoomClip = SoundBank::explosion();
  s.CoinClip = SoundBank::coin();
  s.BestGiftClip = SoundBank::bestGift();
  s.winClip = SoundBank::victory();
  s.failedClip = SoundBank::failure();
  s.ButtonClip = SoundBank::button();
  s.DrawClip = SoundBank::draw();
  s.LandingClip = SoundBank::landing();
  s.CardTurnClip = SoundBank::cardTurn();
  s.UnlockClip = SoundBank::unlock();
  s.BoxOpenClip = SoundBank::boxOpen();
  BGMManager& music = w.createObject("BGMManager").addComponent<BGMManager>();
  music.audioClips = {SoundBank::music()};
  music._audioSource = &musicSource(w);
}

}  // namespace

void buildLevelScene(World& w) {
  // Every level starts at normal speed: a crash's slow motion ends with its level (its
  // delayed return to 1 went with the old scene's objects).
  w.time().setTimeScale(1.0f);
  buildCamera(w);
  buildSound(w);
  w.createObject("Middleware").addComponent<Middleware>();
  GameManager& missions = w.createObject("GameManager").addComponent<GameManager>();
  buildLines(w);
  w.createObject("Ray").addComponent<drawing::Ray>();  // the touch trace, for diagnosis

  GameObject& root = w.createObject("Canvas");
  ui::screenCanvas(root);
  Canvas& c = root.addComponent<Canvas>();
  c.camera = w.find("Main Camera");
  std::vector<Handle<Button>> ads(11);
  buildHome(root);  // below the HUD: its buttons, the shop's among them, work over the home panel
  buildHud(root, c);
  buildBottomBar(root, c, ads);
  buildGuide(w, root);
  buildWinPanel(root, c, ads);
  buildFailedPanel(root, c, ads);
  buildMenuPanels(root, c, ads);
  buildShopPanel(w, root, c);
  buildDailyPanel(w, root, c, ads);  // over everything: it opens with the level
  c.adBtn = ads;
  ui::pressDip(root);
  missions.redPoint = root.findChild("MissionButton/RedPoint");
  root.addComponent<ScreenLayout>();
}

}  // namespace sky
