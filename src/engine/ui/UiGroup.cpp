/*
 * Derives a group's alpha and zoom from one timestamp and a direction flag, so nothing has to be
 * updated each frame. Enabling and disabling set those two, and openness turns them into the
 * fraction that shapes the shown values.
 */
#include "engine/ui/UiGroup.h"

#include <algorithm>

#include "engine/core/Ease.h"
#include "engine/core/WorldServices.h"
#include "engine/time/FrameClock.h"

namespace sky {

void UiGroup::setMotion(float seconds, float fromZoom, bool fades) {
  motion_ = std::max(seconds, 0.0f);
  fromZoom_ = fromZoom;
  fades_ = fades;
}

double UiGroup::now() const { return services().clock ? services().clock->unscaledTime() : 0.0; }

float UiGroup::openness() const {
  const float done =
      motion_ > 0.0f ? std::clamp(static_cast<float>((now() - changedAt_) / motion_), 0.0f, 1.0f) : 1.0f;
  return shown_ ? done : 1.0f - done;
}

bool UiGroup::closing() const { return !shown_ && openness() > 0.0f; }

float UiGroup::shownAlpha() const { return fades_ ? alpha_ * openness() : alpha_; }

float UiGroup::shownZoom() const {
  const float t = openness();
  // Opening overshoots a little and settles; closing shrinks straight back.
  const float shaped = shown_ ? applyEase(Ease::OutBack, t) : t;
  return zoom_ * (fromZoom_ + (1.0f - fromZoom_) * shaped);
}

// A change of direction mid-way goes on from where the motion stands.
void UiGroup::onEnable() {
  const float from = motion_ > 0.0f && !shown_ ? openness() : 0.0f;
  shown_ = true;
  // Back-dates the start so openness goes on from where it stood: 0.25 open in a 2 second motion
  // counts as begun 0.5 seconds ago.
  changedAt_ = now() - static_cast<double>(from * motion_);
}

void UiGroup::onDisable() {
  const float from = shown_ ? openness() : 0.0f;
  shown_ = false;
  // Closing counts down from 1, so 0.25 open means 0.75 of the motion has passed.
  changedAt_ = now() - static_cast<double>((1.0f - from) * motion_);
}

}  // namespace sky
