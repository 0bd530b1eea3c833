#include "game/play/CountUp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Text.h"

namespace sky {

void CountUp::countTo(int total) {
  // Only a gain counts; a step of one, a fall (a purchase, coins given back) and anything
  // from below zero show at once.
  if (static_cast<long long>(total) - shown_ <= 1 || shown_ < 0) {
    showNow(total);
    return;
  }
  from_ = shown_;
  total_ = total;
  elapsed_ = 0.0f;
}

void CountUp::showNow(int value) {
  from_ = shown_ = total_ = value;
  write();
}

// Real time: a count after a crash's slow motion takes as long as any other.
void CountUp::update() {
  if (!counting()) return;
  elapsed_ += world().time().unscaledDeltaTime();
  const float u = std::min(elapsed_ / kSeconds, 1.0f);
  const double eased = 1.0 - (1.0 - u) * (1.0 - u);  // fast at first, settling on the total
  shown_ = u >= 1.0f ? total_
                     : static_cast<int>(std::lround(static_cast<double>(from_) +
                                                    (static_cast<double>(total_) - from_) * eased));
  write();
}

void CountUp::write() {
  if (Text* label = gameObject().getComponent<Text>()) label->setText(prefix + std::to_string(shown_));
}

}  // namespace sky
