#include "game/sound/SettingsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Colour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/UiKit.h"
#include "game/sound/SetUp.h"

namespace sky {

namespace {

using namespace palette::ui;

// One row in a band of the card (`low` to `high`, 0..1 up it): symbol, name and the switch
// button. Symbol and switch keep their shape at any height of the band, so a short wide
// window shows them smaller rather than overlapping.
Image& row(GameObject& card, const std::string& name, float low, float high, const std::string& symbol,
           const std::string& key) {
  Image& back = ui::image(card, name, ui::Place{{0.06f, low}, {0.94f, high}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "", kRow);
  ui::rounded(back, true);
  back.setRaycastTarget(false);
  GameObject& r = back.gameObject();
  Image& icon = ui::image(r, "Icon", ui::Place{{0.02f, 0.12f}, {0.2f, 0.88f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, symbol,
                          kWhite);
  icon.setRaycastTarget(false);
  icon.setPreserveAspect(true);
  ui::label(r, "Label", ui::Place{{0.23f, 0}, {0.69f, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, key, "", 50, kInk,
            TextAlignment::MiddleLeft);
  Button& b = ui::button(r, "Switch", ui::Place{{0.71f, 0.14f}, {0.97f, 0.86f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                         "switch/on");
  Image& picture = *b.gameObject().getComponent<Image>();
  picture.setPreserveAspect(true);
  return picture;
}

}  // namespace

void buildSettingsPanel(GameObject& card) {
  SetUp& setUp = card.parent()->addComponent<SetUp>();
  setUp.OpenImage = "switch/on";
  setUp.OffImage = "switch/off";
  // Three bands from just under the title to the card's foot.
  Image& music = row(card, "Music", 0.57f, 0.79f, "icon/music", "music");
  Image& sound = row(card, "Sound", 0.32f, 0.54f, "icon/sound", "sound");
  Image& vibration = row(card, "Vibration", 0.07f, 0.29f, "icon/vibration", "vibration");
  setUp.musicButton = &music;
  setUp.soundButton = &sound;
  setUp.hypticButton = &vibration;
  music.gameObject().getComponent<Button>()->onClick([&setUp] { setUp.ChangeMusicPicture(); });
  sound.gameObject().getComponent<Button>()->onClick([&setUp] { setUp.ChangeSoundPicture(); });
  vibration.gameObject().getComponent<Button>()->onClick([&setUp] { setUp.ChangeHypiticPicture(); });
}

}  // namespace sky
