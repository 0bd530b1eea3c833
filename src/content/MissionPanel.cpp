/*
 * Builds the missions panel as a tree of interface objects and hands the parts that change to one
 * Mission component on the panel. Each of the four rows stores its text, buttons and completed
 * mark there under the row's index, and its buttons call back with that same index. The advert
 * buttons also go into the caller's list, and the finished panel starts hidden.
 */
#include "content/MissionPanel.h"

#include <string>

#include "content/Palette.h"
#include "content/UiKit.h"
#include "missions/Mission.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/Canvas.h"

namespace sky {

namespace {

constexpr Vec4 kWhite{1.0f};
constexpr Vec4 kInk = hexColour(0x23395B);
constexpr Vec4 kPanel = hexColour(0xFFFFFF, 0.97f);
constexpr Vec4 kRow = hexColour(0xE6ECF4);
constexpr Vec4 kGo = hexColour(0x3CC46B);
constexpr Vec4 kAd = hexColour(0xF08A24);

// A button asking for a rewarded advert; its "AdLoad" child shows while none is ready.
Button& advertButton(GameObject& parent, const std::string& name, const ui::Place& place) {
  Button& b = ui::button(parent, name, place, "", kAd);
  ui::image(b.gameObject(), "Video", ui::Place{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {44, 0}, {56, 56}}, "icon/video",
            kWhite)
      .setRaycastTarget(false);
  // The label fills the button less 84 units and sits 34 to the right, which clears the icon: on a
  // 290-wide button the icon covers 16 to 72 and the label 76 to 282.
  ui::label(b.gameObject(), "Label", ui::Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {34, 0}, {-84, 0}}, "watchAd", "", 38,
            kWhite, TextAlignment::MiddleCenter);
  GameObject& load = ui::rect(b.gameObject(), "AdLoad", ui::stretch());
  ui::image(load, "Shade", ui::stretch(), "", hexColour(0x5A6272, 0.85f)).setRaycastTarget(false);
  ui::label(load, "Text", ui::stretch(), "adLoading", "", 32, kWhite, TextAlignment::MiddleCenter);
  return b;
}

// Row i: the description on the left; on the right the receive button over the advert
// button, or the completed mark in their place.
void buildRow(GameObject& card, int i, Mission& mission, std::vector<Handle<Button>>& ads) {
  // Row centres are fractions of the card's height: 0.80, 0.635, 0.47 and 0.305. Rows keep a fixed
  // 190 units, so they would touch on a card shorter than about 1152 units (190 / 0.165).
  const float top = 0.80f - 0.165f * static_cast<float>(i);
  Image& back = ui::image(card, "Row" + std::to_string(i), ui::Place{{0, top}, {1, top}, {0.5f, 0.5f}, {0, 0}, {-60, 190}},
                          "", kRow);
  back.setRaycastTarget(false);
  GameObject& row = back.gameObject();
  mission.missionText[static_cast<std::size_t>(i)] =
      &ui::label(row, "Text", ui::Place{{0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-370, -20}}, "", "", 42, kInk,
                 TextAlignment::MiddleLeft);

  // The two buttons stand 44 units above and below the row's middle; at 80 high each, that leaves
  // a gap of 8 between them.
  Button& receive = ui::button(row, "ReceiveButton", ui::Place{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 44}, {290, 80}},
                               "", kGo);
  ui::label(receive.gameObject(), "Label", ui::stretch(), "receive", "", 40, kWhite, TextAlignment::MiddleCenter);
  // The row number is copied but the mission is held by reference, so this handler must not run
  // after the panel's Mission is gone.
  receive.onClick([&mission, i] { mission.ReceiveBtn(i); });
  // This button and the completed mark start hidden, so a new row shows the advert button alone.
  receive.gameObject().setActive(false);
  mission.receiveBtn[static_cast<std::size_t>(i)] = &receive.gameObject();

  Button& advert = advertButton(row, "AdButton", ui::Place{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, -44}, {290, 80}});
  advert.onClick([&mission, i] { mission.adPassOnClick(i); });
  mission.adPassBtn[static_cast<std::size_t>(i)] = &advert.gameObject();
  // Rows 0 to 3 take slots 4 to 7, so the caller must pass a list that already holds at least
  // eight entries.
  ads[static_cast<std::size_t>(4 + i)] = &advert;

  GameObject& done = ui::rect(row, "Complete", ui::Place{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {290, 150}});
  ui::image(done, "Check", ui::at({0.5f, 0.68f}, {0, 0}, {80, 80}), "icon/check", kGo).setRaycastTarget(false);
  ui::label(done, "Label", ui::Place{{0, 0}, {1, 0.4f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "completed", "", 36, kGo,
            TextAlignment::MiddleCenter);
  done.setActive(false);
  mission.complete[static_cast<std::size_t>(i)] = &done;
}

}  // namespace

void buildMissionPanel(World& /*world*/, GameObject& root, Canvas& c, std::vector<Handle<Button>>& ads) {
  Image& backdrop = ui::image(root, "MissionPanel", ui::stretch(), "", hexColour(0x0B1A2E, 0.4f));
  GameObject& panel = backdrop.gameObject();
  Mission& mission = panel.addComponent<Mission>();
  // Sized before the rows are built, because buildRow assigns by index and does not append.
  mission.missionText.resize(4);

  GameObject& card = ui::image(panel, "Card", ui::Place{{0.04f, 0.16f}, {0.96f, 0.84f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                               "", kPanel)
                         .gameObject();
  ui::label(card, "Title", ui::Place{{0.15f, 1}, {0.85f, 1}, {0.5f, 1}, {0, -24}, {0, 110}}, "missions", "", 72, kInk,
            TextAlignment::MiddleCenter);
  Button& close = ui::button(card, "CloseButton", ui::Place{{1, 1}, {1, 1}, {1, 1}, {-24, -24}, {110, 110}}, "icon/close");
  close.onClick([&c] { c.MissionPanelSwitch(false); });
  for (int i = 0; i < 4; ++i) buildRow(card, i, mission, ads);

  // Stacked on the countdown from the card's bottom edge: the countdown covers 36 to 120 units and
  // this caption 120 to 180.
  ui::label(card, "ResetsIn", ui::Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {-60, 60}}, "resetsIn", "", 38,
            hexColour(0x5A6272), TextAlignment::MiddleCenter);
  mission.countDownTimeText = &ui::label(card, "CountDown", ui::Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 36}, {-60, 84}},
                                         "", "--:--:--", 64, kInk, TextAlignment::MiddleCenter);
  panel.setActive(false);
}

}  // namespace sky
