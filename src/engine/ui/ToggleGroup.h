// Makes its toggles exclusive: at most one is on, and unless switching all off
// is allowed, the one that is on cannot be switched off by itself.
#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/core/Component.h"

namespace sky {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  // Members in the order they joined (active or not).
  std::vector<Toggle*> toggles() const;
  std::vector<Toggle*> togglesOn() const;
  bool anyTogglesOn() const;
  // Switches every member off, allowed or not, telling each one's listeners when `notify`.
  void setAllTogglesOff(bool notify = true);

  // Called by the toggles.
  void add(Toggle& toggle);
  void remove(Toggle& toggle);
  // `toggle` went on: the others go off.
  void switchOthersOff(Toggle& toggle, bool notify);
  // Whether `toggle` may go off: switching off is allowed, or another member is on.
  bool maySwitchOff(const Toggle& toggle) const;

 private:
  bool allowSwitchOff_ = false;
  bool forcingOff_ = false;  // setAllTogglesOff is running
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace sky
