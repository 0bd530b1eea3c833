#include "game/play/AdvertScreen.h"

#include <cmath>

#include "engine/adnet/AdNetwork.h"
#include "engine/core/World.h"
#include "engine/render/Colour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/UiKit.h"

namespace sky {

AdvertScreen& AdvertScreen::create(World& w) {
  GameObject& root = w.createObject("AdvertScreen");
  ui::screenCanvas(root).setSortOrder(100);  // above the level's interface
  AdvertScreen& screen = root.addComponent<AdvertScreen>();
  GameObject& panel = ui::image(root, "Advert", ui::stretch(), "", hexColour(0x1B2A41)).gameObject();
  // Title, sponsor and countdown stacked about the middle a fixed distance apart, so they
  // stay apart on a wide screen too, where the canvas is at its shortest; the title has
  // room for three lines.
  screen.title_ = &ui::label(panel, "Title", ui::at({0.5f, 0.5f}, {0, 190}, {960, 260}), "", "", 72, Vec4(1.0f),
                             TextAlignment::MiddleCenter);
  ui::label(panel, "Sponsor", ui::at({0.5f, 0.5f}, {0, 0}, {960, 70}), "advertSponsor", "", 44, hexColour(0xBFD3EA),
            TextAlignment::MiddleCenter);
  screen.countdown_ = &ui::label(panel, "Countdown", ui::at({0.5f, 0.5f}, {0, -150}, {960, 120}), "", "", 64,
                                 hexColour(0xF2C232), TextAlignment::MiddleCenter);
  Button& close = ui::button(panel, "Close", ui::Place{{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {120, 120}}, "icon/close");
  World* world = &w;
  close.onClick([world] { world->adNetwork().closeAdvert(); });
  screen.panel_ = &panel;
  panel.setActive(false);
  w.keepAcrossLoads(root);
  return screen;
}

void AdvertScreen::update() {
  const auto& showing = world().adNetwork().showing();
  if (panel_ && panel_->activeSelf() != showing.has_value()) panel_->setActive(showing.has_value());
  if (!showing) return;
  const bool rewarded = showing->format == AdFormat::Rewarded;
  if (title_) title_->setLocalisationKey(rewarded ? "advertWatch" : "advert");
  const double left = std::max(0.0, showing->length - showing->secondsShown);
  if (!countdown_) return;
  // The seconds left, as a bare number that reads the same in every language.
  if (left > 0.0)
    countdown_->setText(std::to_string(static_cast<int>(std::ceil(left))));
  else
    countdown_->setLocalisationKey(rewarded ? "advertRewardEarned" : "close");
}

}  // namespace sky
