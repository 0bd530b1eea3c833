/*
 * Draws the banner along the bottom of the screen and follows the ad network's bannerShown().
 * create() builds the strip hidden, on a root kept across scene loads; update() then brings shown_
 * into line with the network, switches the strip and fits the canvas scale to the banner's height.
 * room() reads the same shown_, so the space it reports changes together with the picture.
 */
#include "game/play/BannerStrip.h"

#include "engine/adnet/AdNetwork.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/Palette.h"
#include "game/look/UiKit.h"

namespace sky {

Published<BannerStrip> BannerStrip::instance;

BannerStrip& BannerStrip::create(World& w) {
  using namespace palette::ui;
  GameObject& root = w.createObject("BannerStrip");
  UiCanvas& canvas = ui::screenCanvas(root);
  canvas.setSortOrder(50);  // over the level's interface, under a full-screen advert
  // Replaces the reference-size scaling from screenCanvas(), so that the factor set in update()
  // alone decides how tall the strip is in pixels.
  canvas.scaler().setMode(CanvasScaler::Mode::ConstantPixelSize);
  BannerStrip& banner = root.addComponent<BannerStrip>();
  // The strip takes touches, so a finger on it draws nothing on the field.
  GameObject& strip = ui::image(root, "Banner", ui::Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kUnits}}, "",
                                hexColour(0xF4F6F9))
                          .gameObject();
  ui::image(strip, "Edge", ui::Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3}}, "", hexColour(0xC9D2DE))
      .setRaycastTarget(false);
  // The sponsor's picture at the left; beside it the advert's mark above its line of text.
  ui::image(strip, "Icon", ui::Place{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, -2}, {76, 76}}, "planeImage/skin_1", kWhite)
      .setRaycastTarget(false);
  Image& badge =
      ui::image(strip, "Badge", ui::Place{{0, 1}, {0, 1}, {0, 1}, {104, -8}, {120, 28}}, "", palette::kYellow);
  badge.setRaycastTarget(false);
  ui::label(badge.gameObject(), "Label", ui::stretch(), "advert", "", 20, kInk, TextAlignment::MiddleCenter);
  // Anchored to both sides, the label takes its width relative to the strip's: it starts 104 units
  // in and is 118 narrower, which leaves 14 free at the right.
  ui::label(strip, "Text", ui::Place{{0, 0}, {1, 0}, {0, 0}, {104, 8}, {-118, 54}}, "bannerText", "", 32, kInk,
            TextAlignment::MiddleLeft);
  strip.setActive(false);
  banner.strip_ = &strip;
  w.keepAcrossLoads(root);
  return banner;
}

float BannerStrip::room(World& w) {
  return instance && instance->shown_ ? AdNetwork::bannerHeight(w.events().screenSize()) : 0.0f;
}

void BannerStrip::awake() { instance = this; }

void BannerStrip::update() {
  // A change waits until the pointer is released, so the strip and room() don't shift in the
  // middle of a touch.
  if (world().adNetwork().bannerShown() != shown_ && !world().pointer().held()) {
    shown_ = !shown_;
    if (strip_) strip_->setActive(shown_);
  }
  // Set again on each update while shown, so a new screen size is picked up. A banner height of
  // 1.5 times kUnits gives a factor of 1.5, and the strip, kUnits tall, fills it exactly.
  if (shown_)
    if (auto* canvas = gameObject().getComponent<UiCanvas>())
      canvas->scaler().setScaleFactor(AdNetwork::bannerHeight(world().events().screenSize()) / kUnits);
}

}  // namespace sky
