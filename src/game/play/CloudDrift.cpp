/*
 * Moves a cloud by turning elapsed time into a position between its two ends, restarting when the
 * cloud was moved from outside.
 */
#include "game/play/CloudDrift.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

namespace sky {

void CloudDrift::start() {
  from_ = transform().position();
  last_ = from_;
}

void CloudDrift::update() {
  if (glm::distance(transform().position(), last_) > 1e-4f) phase_ = 0.0;  // put back by a reset
  phase_ += world().time().deltaTime();
  const double legs = phase_ / seconds_;
  const double within = legs - std::floor(legs);
  // Odd legs run backwards: at 4 seconds a leg, a phase of 5 gives 1.25 legs, so t is 0.75.
  const bool back = static_cast<long long>(std::floor(legs)) % 2 == 1;
  const float t = static_cast<float>(back ? 1.0 - within : within);
  const float eased = t * t * (3.0f - 2.0f * t);  // slow at both ends
  last_ = from_ + (to_ - from_) * eased;
  transform().setPosition(last_);
}

}  // namespace sky
