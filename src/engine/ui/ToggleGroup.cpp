/*
 * Keeps handles to the member toggles and enforces the one-on rule by calling back into them: a
 * toggle going on has the group switch the rest off, and each of those that was on asks
 * maySwitchOff in turn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace sky {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get()) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::togglesOn() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Handle<Toggle>& h) { return h && h->isOn(); });
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  // While this is set, maySwitchOff agrees to everything, so even the last toggle on in a strict
  // group goes off.
  forcingOff_ = true;
  for (Toggle* t : toggles()) notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
  forcingOff_ = false;
}

void ToggleGroup::add(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::remove(Toggle& toggle) {
  // Handles whose toggle is already gone are dropped in the same pass.
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &toggle; });
}

void ToggleGroup::switchOthersOff(Toggle& toggle, bool notify) {
  for (Toggle* t : toggles())
    if (t != &toggle) notify ? t->setIsOn(false) : t->setIsOnWithoutNotify(false);
}

bool ToggleGroup::maySwitchOff(const Toggle& toggle) const {
  if (allowSwitchOff_ || forcingOff_) return true;
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&](const Handle<Toggle>& h) { return h && h.get() != &toggle && h->isOn(); });
}

}  // namespace sky
