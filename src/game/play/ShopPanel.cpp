#include "game/play/ShopPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/look/Palette.h"
#include "game/look/PlaneModel.h"
#include "game/look/SkinLook.h"
#include "game/look/UiKit.h"
#include "game/play/Canvas.h"
#include "game/play/SkinController.h"
#include "game/play/SliderSkin.h"

namespace sky {

namespace {

using namespace palette::ui;

// One skin's slot: "Lock" while locked, "UnLock" (the toggle that picks it) once unlocked,
// and "Bling", the highlight of the unlock show.
void buildSlot(GameObject& page, int slotIndex, int skin, ToggleGroup& group, SkinController& shop) {
  const int col = slotIndex % 3, row = slotIndex / 3;
  const ui::Place place{{col / 3.0f, 1.0f - (row + 1) / 3.0f}, {(col + 1) / 3.0f, 1.0f - row / 3.0f}, {0.5f, 0.5f},
                        {0, 0}, {-24, -24}};
  Image& back = ui::image(page, "Slot" + std::to_string(slotIndex), place, "", kRow);
  ui::rounded(back, true);
  back.setRaycastTarget(false);
  GameObject& slot = back.gameObject();

  GameObject& lock = ui::rect(slot, "Lock", ui::stretch());
  Image& locked = ui::image(lock, "Picture", ui::Place{{0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                            skinPicture(skin), hexColour(0x2A3446, 0.45f));
  locked.setRaycastTarget(false);
  locked.setPreserveAspect(true);
  Image& padlock = ui::image(lock, "Padlock", ui::Place{{0.3f, 0.28f}, {0.7f, 0.72f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                             "icon/lock", kWhite);
  padlock.setRaycastTarget(false);
  padlock.setPreserveAspect(true);

  // The toggle's own picture takes the finger; it is clear, so only its children show.
  Image& unlockHit = ui::image(slot, "UnLock", ui::stretch(), "", hexColour(0xFFFFFF, 0.01f));
  GameObject& unlock = unlockHit.gameObject();
  Image& picture = ui::image(unlock, "Picture", ui::Place{{0.06f, 0.06f}, {0.94f, 0.94f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                             skinPicture(skin), kWhite);
  picture.setRaycastTarget(false);
  picture.setPreserveAspect(true);
  Image& chosen = ui::image(unlock, "Check", ui::Place{{1, 1}, {1, 1}, {1, 1}, {-6, -6}, {64, 64}}, "icon/check", kWhite);
  chosen.setRaycastTarget(false);
  Toggle& toggle = unlock.addComponent<Toggle>();
  toggle.setGraphic(&chosen);
  toggle.setIsOnWithoutNotify(false);
  toggle.setGroup(&group);
  toggle.onValueChanged([&shop](bool on) { shop.SelectStairSkin(on); });
  unlock.setActive(false);

  GameObject& bling = ui::image(slot, "Bling", ui::stretch(), "", hexColour(0xFFE066, 0.55f)).gameObject();
  bling.getComponent<Image>()->setRaycastTarget(false);
  bling.setActive(false);
}

// An unlock button under its holder ("Btn" or "VIPButton"): the price beside a coin.
void buildUnlockButton(GameObject& card, const std::string& holder, const Vec4& colour, int price) {
  // Wide enough for the longest language's label on one line, clear of the coin.
  GameObject& box = ui::rect(card, holder, ui::at({0.5f, 0.07f}, {0, 0}, {760, 130}));
  Button& b = ui::button(box, "UnLockButton", ui::stretch(), "", colour);
  ui::label(b.gameObject(), "Label", ui::Place{{0, 0}, {0.62f, 1}, {0.5f, 0.5f}, {10, 0}, {-20, 0}}, "randomUnlock", "",
            38, kWhite, TextAlignment::MiddleCenter);
  ui::image(b.gameObject(), "Coin", ui::at({0.68f, 0.5f}, {0, 0}, {64, 64}), "icon/coin", kWhite).setRaycastTarget(false);
  ui::label(b.gameObject(), "Price", ui::Place{{0.74f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-10, 0}}, "", std::to_string(price),
            48, kWhite, TextAlignment::MiddleLeft);
}

// The page dots: one toggle per page in one exclusive group; "Another" shows while it is off.
GameObject& buildPageDots(GameObject& card) {
  // Each dot takes touches over a finger's width around it.
  GameObject& dots = ui::rect(card, "Dots", ui::at({0.5f, 0.165f}, {0, 0}, {260, 124}));
  ToggleGroup& group = dots.addComponent<ToggleGroup>();
  for (int i = 0; i < 2; ++i) {
    Image& hit = ui::image(dots, "Page" + std::to_string(i), ui::at({0.5f, 0.5f}, {(i - 0.5f) * 130.0f, 0}, {124, 124}), "",
                           hexColour(0xFFFFFF, 0.01f));
    Image& on = ui::image(hit.gameObject(), "On", ui::at({0.5f, 0.5f}, {0, 0}, {34, 34}), "", kInk);
    on.setRaycastTarget(false);
    GameObject& another =
        ui::image(hit.gameObject(), "Another", ui::at({0.5f, 0.5f}, {0, 0}, {26, 26}), "", hexColour(0xA9B4C6))
            .gameObject();
    another.getComponent<Image>()->setRaycastTarget(false);
    Toggle& t = hit.gameObject().addComponent<Toggle>();
    t.setGraphic(&on);
    t.setIsOnWithoutNotify(i == 0);
    t.setGroup(&group);
    another.setActive(i != 0);
  }
  return dots;
}

// The preview: an overlay camera whose children, the skins in skin order, show inside `view`.
void buildPreview(World& w, GameObject& view) {
  GameObject& eye = w.createObject("ShopPreviewCamera");
  eye.addComponent<Camera>(CameraDef{32.0f, 0.3f, 50.0f}).setOverlay(&view);
  GameObject& models = w.createObject("ShopPlaneModel", &eye);
  models.transform().setLocalPosition({0.0f, 0.0f, 4.6f});
  // Nose to the lower right, turned well towards the camera: the wings' shape and livery show.
  models.transform().setLocalRotation(eulerToQuat({-48.0f, 0.0f, 0.0f}) * eulerToQuat({0.0f, 130.0f, 0.0f}));
  for (int skin = 0; skin < kSkinCount; ++skin) {
    GameObject& model = w.createObject("Skin" + std::to_string(skin), &models);
    model.addComponent<PlaneModelOnShow>(skin);  // in the skin's own colours
    model.setActive(false);
  }
}

}  // namespace

void buildShopPanel(World& w, GameObject& root, Canvas& canvas) {
  GameObject& skins = ui::rect(root, "SkinPanel", ui::stretch());
  SkinController& shop = skins.addComponent<SkinController>();
  GameObject& plane = ui::rect(skins, "Plane", ui::stretch());
  ui::image(plane, "Back", ui::stretch(), "", hexColour(0x0B1A2E, 0.55f));  // shields the field
  // The card that holds every control of the shop.
  GameObject& card =
      ui::card(plane, "gameObject", ui::Place{{0.04f, 0.05f}, {0.96f, 0.95f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, kPanel)
          .gameObject();
  ui::panelMotion(plane, card);

  ui::label(card, "Title", ui::Place{{0.2f, 1}, {0.8f, 1}, {0.5f, 1}, {0, -30}, {0, 110}}, "skins", "", 72, kInk,
            TextAlignment::MiddleCenter);
  Button& close = ui::button(card, "CloseButton", ui::Place{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {124, 124}}, "icon/close");
  close.onClick([&canvas] { canvas.CloseShop(); });
  ui::image(card, "CoinBack", ui::Place{{0, 1}, {0, 1}, {0, 1}, {28, -36}, {280, 90}}, "", hexColour(0x23395B, 0.12f))
      .setRaycastTarget(false);
  ui::image(card, "CoinIcon", ui::Place{{0, 1}, {0, 1}, {0.5f, 0.5f}, {75, -81}, {70, 70}}, "icon/coin", kWhite)
      .setRaycastTarget(false);
  shop.coinNum = &ui::label(card, "CoinNum", ui::Place{{0, 1}, {0, 1}, {0, 0.5f}, {122, -81}, {180, 80}}, "", "0", 48,
                            kInk, TextAlignment::MiddleLeft);

  Image& previewBack =
      ui::image(card, "Preview", ui::Place{{0.08f, 0.63f}, {0.92f, 0.87f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "",
                hexColour(0xCFE6F7));
  previewBack.setRaycastTarget(false);
  buildPreview(w, previewBack.gameObject());

  Image& listHit = ui::image(card, "SkinScrollView",
                             ui::Place{{0.03f, 0.2f}, {0.97f, 0.61f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "",
                             hexColour(0xFFFFFF, 0.01f));
  GameObject& list = listHit.gameObject();
  list.addComponent<RectMask>();
  ScrollRect& scroll = list.addComponent<ScrollRect>();
  scroll.setMovementType(ScrollRect::Movement::Unrestricted);  // the slider glides it to a page
  GameObject& content = ui::rect(list, "Content", ui::Place{{0, 0}, {2, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  scroll.setContent(&RectTransform::of(content));
  ToggleGroup& picks = content.addComponent<ToggleGroup>();
  const char* pageNames[] = {"RandomPick", "Keys"};
  for (int p = 0; p < 2; ++p) {
    GameObject& page =
        ui::rect(content, pageNames[p], ui::Place{{p * 0.5f, 0}, {(p + 1) * 0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}});
    for (int s = 0; s < SkinController::kSlotsPerPage; ++s)
      buildSlot(page, s, p * SkinController::kSlotsPerPage + s, picks, shop);
  }
  SliderSkin& slider = list.addComponent<SliderSkin>();
  slider.currentIndex = &buildPageDots(card);

  buildUnlockButton(card, "Btn", kGo, SkinController::kStandardPrice);
  buildUnlockButton(card, "VIPButton", kGold, SkinController::kPremiumPrice);
  card.findChild("VIPButton")->setActive(false);

  // Last, so it lies over every control of the shop while an unlock runs.
  GameObject& mask = ui::image(card, "Mask", ui::stretch(), "", hexColour(0x0B1A2E, 0.12f)).gameObject();
  mask.setActive(false);
  plane.setActive(false);
}

}  // namespace sky
