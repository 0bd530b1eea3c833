/*
 * Fills a settings card with three rows, each a symbol, a label and a switch, and ties the
 * switches to one SetUp component. row() hands back the switch's Image, which buildSettingsPanel()
 * stores in the SetUp; the Button on the same object passes clicks to it.
 */
#include "content/SettingsPanel.h"

#include <string>

#include "audio/SetUp.h"
#include "content/UiKit.h"
#include "platform/render/Colour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sky {

namespace {

constexpr Vec4 kWhite{1.0f};
constexpr Vec4 kInk = hexColour(0x23395B);
constexpr Vec4 kRow = hexColour(0xE6ECF4);

// One row at `height` (0..1 up the card): symbol, name, and the switch button.
Image& row(GameObject& card, const std::string& name, float height, const std::string& symbol,
           const std::string& key) {
  // Rows stand 0.22 of the card's height apart and are 170 units tall, so a card under about 773
  // units makes neighbours overlap.
  GameObject& r = ui::image(card, name, ui::Place{{0.06f, height}, {0.94f, height}, {0.5f, 0.5f}, {0, 0}, {0, 170}},
                            "", kRow)
                      .gameObject();
  r.getComponent<Image>()->setRaycastTarget(false);
  ui::image(r, "Icon", ui::Place{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {130, 130}}, symbol, kWhite)
      .setRaycastTarget(false);
  // The label starts at 180, past the symbol's end at 24 + 130 = 154, and stops 440 - 180 = 260
  // short of the right edge, clear of the switch, which takes 24 + 230 = 254.
  ui::label(r, "Label", ui::Place{{0, 0}, {1, 1}, {0, 0.5f}, {180, 0}, {-440, 0}}, key, "", 56, kInk,
            TextAlignment::MiddleLeft);
  Button& b = ui::button(r, "Switch", ui::Place{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {230, 115}}, "switch/on");
  return *b.gameObject().getComponent<Image>();
}

}  // namespace

void buildSettingsPanel(GameObject& card) {
  SetUp& setUp = card.parent()->addComponent<SetUp>();
  setUp.OpenImage = "switch/on";
  setUp.OffImage = "switch/off";
  Image& music = row(card, "Music", 0.68f, "icon/music", "music");
  Image& sound = row(card, "Sound", 0.46f, "icon/sound", "sound");
  Image& vibration = row(card, "Vibration", 0.24f, "icon/vibration", "vibration");
  setUp.musicButton = &music;
  setUp.soundButton = &sound;
  setUp.hypticButton = &vibration;
  // The handlers hold the SetUp by reference, so it has to live as long as the buttons can be
  // clicked.
  music.gameObject().getComponent<Button>()->onClick([&setUp] { setUp.ChangeMusicPicture(); });
  sound.gameObject().getComponent<Button>()->onClick([&setUp] { setUp.ChangeSoundPicture(); });
  vibration.gameObject().getComponent<Button>()->onClick([&setUp] { setUp.ChangeHypiticPicture(); });
}

}  // namespace sky
