// A number label that counts up to each larger total instead of jumping to it; a step of
// one and a fall show at once. On the label's own object.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace sky {

class Text;

class CountUp : public Behaviour {
 public:
  static constexpr float kSeconds = 0.6f;  // real seconds a count takes, however far it goes

  std::string prefix;  // shown before the number ("+ ")

  // Counts from what the label shows now to `total`.
  void countTo(int total);
  // Shows `value` at once, ending any count.
  void showNow(int value);
  int shown() const { return shown_; }
  int total() const { return total_; }
  bool counting() const { return shown_ != total_; }

 protected:
  void update() override;

 private:
  void write();
  int from_ = 0, shown_ = 0, total_ = 0;
  float elapsed_ = 0.0f;
};

}  // namespace sky
