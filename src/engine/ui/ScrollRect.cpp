/*
 * Scrolls content sideways by measuring its left edge against the viewport's and moving it by the
 * difference. Each operation takes a fresh Span, works out a wanted offset and passes both to
 * moveTo. A drag sets the offset from the finger and tracks a smoothed velocity; after the lift,
 * tick uses that velocity for the spring or the glide. The object registers with the event system
 * on waking and leaves it when destroyed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/WorldServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace sky {

namespace {

constexpr float kNoWidth = 1e-4f;

// How far content dragged `over` pixels past an end is shown: the further, the
// harder it pulls, never more than one viewport width.
float rubberBand(float over, float viewWidth) {
  if (viewWidth <= 0.0f) return 0.0f;
  constexpr float kStiffness = 0.55f;
  // In a 400 pixel viewport, 100 pixels past the end show as about 48 and 1000 as about 232.
  const float stretched = (1.0f - 1.0f / (std::abs(over) * kStiffness / viewWidth + 1.0f)) * viewWidth;
  return over < 0.0f ? -stretched : stretched;
}

// A critically damped spring from `current` to `target` that settles in about
// `smoothTime` seconds; `velocity` carries over from frame to frame.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the time is zero.
  smoothTime = std::max(smoothTime, 1e-4f);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 however long the frame is.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0.0f) == (out > target)) {  // never shoot past the target
    out = target;
    velocity = 0.0f;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject().getComponent<RectTransform>();
}

ScrollRect::Span ScrollRect::measure() {
  Span s;
  RectTransform* content = content_.get();
  RectTransform* view = viewport();
  if (!content || !view) return s;
  const Rect v = view->screenRect();
  const Rect c = content->screenRect();
  s.offset = c.min.x - v.min.x;
  s.viewWidth = v.size.x;
  s.hidden = c.size.x - v.size.x;
  // Content 1000 wide in a 400 wide viewport hides 600, so offsets run from -600 to 0. Content
  // that fits keeps both limits at 0 and rests at the left edge.
  if (s.hidden > 0.0f) s.lowest = -s.hidden;
  return s;
}

void ScrollRect::moveTo(const Span& span, float offset) {
  // The move is relative, so the span must be measured with no other move in between.
  if (RectTransform* content = content_.get(); content && offset != span.offset)
    content->moveByPixels({offset - span.offset, 0.0f});
}

float ScrollRect::normalizedPosition() {
  const Span s = measure();
  // With 600 pixels hidden, an offset of -150 is position 0.25.
  return s.hidden <= kNoWidth ? 0.0f : -s.offset / s.hidden;
}

void ScrollRect::setNormalizedPosition(float position) {
  const Span s = measure();
  if (s.hidden <= kNoWidth) return;
  moveTo(s, -position * s.hidden);
  velocity_ = 0.0f;
}

// The content follows the finger from where it went down: what was under the
// finger at the press stays under it.
void ScrollRect::beginDrag(const PointerEvent& event) {
  if (!content_) return;
  const Span s = measure();
  dragging_ = true;
  dragStartOffset_ = s.offset;
  dragStartX_ = event.pressPosition.x;
  lastOffset_ = s.offset;
  velocity_ = 0.0f;
}

void ScrollRect::drag(const PointerEvent& event, float seconds) {
  if (!dragging_ || !content_) return;
  const Span s = measure();
  // Worked out from the press rather than from the shown offset, so the rubber band's shortening
  // does not build up from frame to frame.
  const float wanted = dragStartOffset_ + (event.position.x - dragStartX_);
  const float inside = std::clamp(wanted, s.lowest, s.highest);
  float offset = wanted;
  if (movement_ == Movement::Clamped) offset = inside;
  if (movement_ == Movement::Elastic) offset = inside + rubberBand(wanted - inside, s.viewWidth);
  moveTo(s, offset);
  if (seconds > 0.0f) {
    const float now = (offset - lastOffset_) / seconds;
    // Blends in the newest speed by frame time: a frame of 0.02 seconds takes 20 percent of the
    // difference, and from 0.1 seconds on all of it.
    velocity_ += (now - velocity_) * std::min(seconds * 10.0f, 1.0f);
  }
  lastOffset_ = offset;
}

void ScrollRect::endDrag(const PointerEvent&) {
  dragging_ = false;
  if (!inertia_) velocity_ = 0.0f;
}

void ScrollRect::tick(float seconds) {
  if (dragging_ || !content_ || seconds <= 0.0f) return;
  const Span s = measure();
  const float inside = std::clamp(s.offset, s.lowest, s.highest);
  float offset = s.offset;
  // The spring goes before the glide and needs no inertia. A glide that crosses an end hands its
  // velocity to the spring on the next tick.
  if (movement_ == Movement::Elastic && offset != inside) {
    offset = smoothDamp(offset, inside, velocity_, elasticity_, seconds);
    if (std::abs(offset - inside) < 0.01f) {
      offset = inside;
      velocity_ = 0.0f;
    }
  } else if (inertia_ && velocity_ != 0.0f) {
    // The power makes the slowdown independent of frame rate: at the default 0.135, half a second
    // leaves about 0.37 of the speed, however many frames it took.
    velocity_ *= std::pow(decelerationRate_, seconds);
    if (std::abs(velocity_) < 1.0f) velocity_ = 0.0f;
    offset += velocity_ * seconds;
    if (movement_ == Movement::Clamped && offset != std::clamp(offset, s.lowest, s.highest)) {
      offset = std::clamp(offset, s.lowest, s.highest);
      velocity_ = 0.0f;
    }
  } else {
    // Nothing is moving here, but clamped content is still brought back inside, for instance after
    // a change of size.
    velocity_ = 0.0f;
    if (movement_ == Movement::Clamped) offset = inside;
  }
  moveTo(s, offset);
}

void ScrollRect::awake() {
  RectTransform::of(gameObject());  // the default viewport
  services().events->addScrollRect(*this);
}

void ScrollRect::onDestroy() { services().events->removeScrollRect(*this); }

}  // namespace sky
