/*
 * Derives press, release and movement by comparing each sample with the last one kept, so apply
 * must replace that one only after all three are worked out.
 */
#include "engine/input/Pointer.h"


namespace sky {

float Pointer::axis(std::string_view name) const {
  if (name == "Mouse X") return delta_.x / kPixelsPerAxisUnit;
  if (name == "Mouse Y") return delta_.y / kPixelsPerAxisUnit;
  return 0.0f;
}

void Pointer::beginFrame(const FrameStep& frame) {
  if (source_) apply(source_->sample(frame.realTime));
}

void Pointer::apply(const PointerSample& s) {
  pressed_ = s.down && !now_.down;
  released_ = !s.down && now_.down;
  delta_ = now_.down ? s.position - now_.position : Vec2(0.0f);  // moves while held, and the lift
  now_ = s;
}

}  // namespace sky
