// An on/off control. Change listeners hear every real change of the flag; in
// an exclusive group, switching one on switches the others off.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/ui/Selectable.h"

namespace sky {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
 public:
  bool isOn() const { return isOn_; }
  // Sets the flag and tells the listeners if it changed. Switching on first
  // switches the group's others off (each telling its own listeners). A
  // toggle of a group that does not allow all off stays on while it is the
  // group's only one on, and nothing is told.
  void setIsOn(bool on) { set(on, true); }
  // The same, telling no listener (neither this toggle's nor the others').
  void setIsOnWithoutNotify(bool on) { set(on, false); }

  void onValueChanged(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // A toggle that is off switches on; one that is on switches off when it may
  // (see setIsOn), so a click on the one toggle on in a strict group does nothing.
  void click() override;

  ToggleGroup* group() const { return group_.get(); }
  // Joins `group` (nullptr: leaves its group). Joining while on switches the
  // group's other toggles off without telling anyone.
  void setGroup(ToggleGroup* group);

  // The check mark: enabled exactly while the toggle is on.
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* graphic);

 protected:
  void onDestroy() override;

 private:
  void set(bool on, bool notify);
  void showGraphic();

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
  Handle<Graphic> graphic_;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace sky
