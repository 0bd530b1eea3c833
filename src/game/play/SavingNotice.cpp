/*
 * Builds a hidden line of text on its own canvas and shows it once when the stores report that
 * they are not saving. The time kept in shownAt_ is never reset, so later failures do not bring
 * the line back.
 */
#include "game/play/SavingNotice.h"

#include "engine/core/World.h"
#include "engine/store/Stores.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/Palette.h"
#include "game/look/UiKit.h"

namespace sky {

SavingNotice& SavingNotice::create(World& w) {
  GameObject& root = w.createObject("SavingNotice");
  ui::screenCanvas(root).setSortOrder(110);  // over everything, a full-screen advert included
  SavingNotice& notice = root.addComponent<SavingNotice>();
  // A dark strip across the top, clear of the screen's edge; it takes no touches.
  Image& line = ui::image(root, "Line", ui::Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, 96}}, "",
                          Vec4(0.12f, 0.14f, 0.2f, 0.88f));
  line.setRaycastTarget(false);
  ui::label(line.gameObject(), "Label", ui::Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, 0}},
            "progressNotSaved", "", 40, palette::ui::kWhite, TextAlignment::MiddleCenter)
      .setRaycastTarget(false);
  line.gameObject().setActive(false);
  notice.line_ = &line.gameObject();
  w.keepAcrossLoads(root);
  return notice;
}

void SavingNotice::update() {
  // Unscaled time keeps the line up for its full six seconds during slow motion or a pause.
  const double now = world().time().unscaledTime();
  if (shownAt_ < 0.0) {
    if (world().stores().saving()) return;
    shownAt_ = now;
    if (line_) line_->setActive(true);
  } else if (line_ && line_->activeSelf() && now - shownAt_ >= kSeconds) {
    line_->setActive(false);
  }
}

}  // namespace sky
