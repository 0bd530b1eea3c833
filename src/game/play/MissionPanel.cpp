#include "game/play/MissionPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/look/Palette.h"
#include "game/look/UiKit.h"
#include "game/play/Canvas.h"
#include "game/play/Mission.h"

namespace sky {

namespace {

using namespace palette::ui;
// The card keeps one size in canvas units, so it fits every window's 1920 units of height
// above the banner; each row holds its two buttons, each large enough for a finger.
constexpr Vec2 kCardSize{940, 1430};
constexpr float kTitle = 140;      // from the card's top to the first row
constexpr float kRowHeight = 262;
constexpr float kRowStep = 274;

// A button asking for a rewarded advert; its "AdLoad" child shows while none is ready.
Button& advertButton(GameObject& parent, const std::string& name, const ui::Place& place) {
  Button& b = ui::button(parent, name, place, "", kAd);
  ui::image(b.gameObject(), "Video", ui::Place{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {34, 0}, {48, 48}}, "icon/video",
            kWhite)
      .setRaycastTarget(false);
  // Room for the longest language's words on one line ("Assistir anúncio").
  ui::label(b.gameObject(), "Label", ui::Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-68, 0}}, "watchAd", "", 31,
            kWhite, TextAlignment::MiddleCenter);
  GameObject& load = ui::rect(b.gameObject(), "AdLoad", ui::stretch());
  ui::image(load, "Shade", ui::stretch(), "", hexColour(0x5A6272)).setRaycastTarget(false);
  ui::label(load, "Text", ui::stretch(), "adLoading", "", 28, kWhite, TextAlignment::MiddleCenter);
  return b;
}

// Row i: the description on the left; on the right the receive button over the advert
// button, or the completed mark in their place.
void buildRow(GameObject& card, int i, Mission& mission, std::vector<Handle<Button>>& ads) {
  const float y = -(kTitle + kRowHeight / 2 + kRowStep * static_cast<float>(i));
  Image& back = ui::image(card, "Row" + std::to_string(i),
                          ui::Place{{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, y}, {-50, kRowHeight}}, "", kRow);
  ui::rounded(back, true);
  back.setRaycastTarget(false);
  GameObject& row = back.gameObject();
  mission.missionText[static_cast<std::size_t>(i)] =
      &ui::label(row, "Text", ui::Place{{0, 0}, {1, 1}, {0, 0.5f}, {26, 0}, {-400, -16}}, "", "", 40, kInk,
                 TextAlignment::MiddleLeft);

  Button& receive = ui::button(row, "ReceiveButton", ui::Place{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 66}, {340, 124}},
                               "", kGo);
  ui::label(receive.gameObject(), "Label", ui::stretch(), "receive", "", 40, kWhite, TextAlignment::MiddleCenter);
  receive.onClick([&mission, i] { mission.ReceiveBtn(i); });
  receive.gameObject().setActive(false);
  mission.receiveBtn[static_cast<std::size_t>(i)] = &receive.gameObject();

  Button& advert = advertButton(row, "AdButton", ui::Place{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, -66}, {340, 124}});
  advert.onClick([&mission, i] { mission.adPassOnClick(i); });
  mission.adPassBtn[static_cast<std::size_t>(i)] = &advert.gameObject();
  ads[static_cast<std::size_t>(4 + i)] = &advert;

  GameObject& done = ui::rect(row, "Complete", ui::Place{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {340, 140}});
  ui::image(done, "Check", ui::at({0.5f, 0.68f}, {0, 0}, {80, 80}), "icon/check", kGo).setRaycastTarget(false);
  ui::label(done, "Label", ui::Place{{0, 0}, {1, 0.4f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "completed", "", 36, kGo,
            TextAlignment::MiddleCenter);
  done.setActive(false);
  mission.complete[static_cast<std::size_t>(i)] = &done;
}

}  // namespace

void buildMissionPanel(World& /*world*/, GameObject& root, Canvas& c, std::vector<Handle<Button>>& ads) {
  Image& backdrop = ui::image(root, "MissionPanel", ui::stretch(), "", hexColour(0x0B1A2E, ui::kPanelDim));
  GameObject& panel = backdrop.gameObject();
  Mission& mission = panel.addComponent<Mission>();
  mission.missionText.resize(4);

  GameObject& card = ui::card(panel, "Card", ui::at({0.5f, 0.5f}, {0, 0}, kCardSize), kPanel).gameObject();
  ui::panelMotion(panel, card);
  ui::label(card, "Title", ui::Place{{0.15f, 1}, {0.85f, 1}, {0.5f, 1}, {0, -20}, {0, 100}}, "missions", "", 68, kInk,
            TextAlignment::MiddleCenter);
  Button& close = ui::button(card, "CloseButton", ui::Place{{1, 1}, {1, 1}, {1, 1}, {-16, -16}, {124, 124}}, "icon/close");
  close.onClick([&c] { c.MissionPanelSwitch(false); });
  for (int i = 0; i < 4; ++i) buildRow(card, i, mission, ads);

  ui::label(card, "ResetsIn", ui::Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 112}, {-60, 50}}, "resetsIn", "", 36,
            hexColour(0x5A6272), TextAlignment::MiddleCenter);
  mission.countDownTimeText = &ui::label(card, "CountDown", ui::Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 28}, {-60, 80}},
                                         "", "--:--:--", 64, kInk, TextAlignment::MiddleCenter);
  panel.setActive(false);
}

}  // namespace sky
