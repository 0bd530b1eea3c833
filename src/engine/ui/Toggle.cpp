/*
 * Sends every change of the flag through one setter, which asks the group, moves the check mark,
 * switches the others off and only then calls the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace sky {

void Toggle::set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  if (!on && g && !g->maySwitchOff(*this)) return;
  // Must be set before the others are switched off: in a strict group, maySwitchOff lets the old
  // one go only because this one already counts as on.
  isOn_ = on;
  showGraphic();
  if (on && g) g->switchOthersOff(*this, notify);
  if (!notify) return;
  const auto listeners = listeners_;  // listeners may add, remove or destroy freely
  for (const auto& listener : listeners) listener(on);
}

void Toggle::click() {
  if (!isInteractable()) return;
  set(!isOn_, true);
}

void Toggle::setGroup(ToggleGroup* group) {
  if (group == group_.get()) return;
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_ = group;
  if (!group) return;
  group->add(*this);
  if (isOn_) group->switchOthersOff(*this, false);
}

void Toggle::setGraphic(Graphic* graphic) {
  graphic_ = graphic;
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::onDestroy() {
  if (ToggleGroup* g = group_.get()) g->remove(*this);
}

}  // namespace sky
