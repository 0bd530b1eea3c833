// A horizontal scroll view: the finger drags its content across the viewport,
// code sets the normalised position, and past either end it stretches and
// springs back. Inertia (gliding on after the lift) is off unless switched on.
#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Component.h"

namespace sky {

class RectTransform;
struct PointerEvent;

class ScrollRect : public Component {
 public:
  enum class Movement {
    Unrestricted,  // no ends
    Elastic,       // stretches past the ends while dragged, springs back when let go
    Clamped,       // stops at the ends
  };

  // The object whose children are the pages or items; its rectangle is what scrolls.
  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* content) { content_ = content; }
  // The window the content shows through; the scroll view's own rectangle when unset.
  RectTransform* viewport() const;
  void setViewport(RectTransform* viewport) { viewport_ = viewport; }

  Movement movementType() const { return movement_; }
  void setMovementType(Movement m) { movement_ = m; }
  // Seconds the spring takes to pull the content back inside, roughly.
  float elasticity() const { return elasticity_; }
  void setElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  // Fraction of the glide speed left after one second.
  float decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(float rate) { decelerationRate_ = rate; }

  // 0 shows the content's left end, 1 its right end; beyond while overshooting.
  // 0 when the content is no wider than the viewport.
  float normalizedPosition();
  // Moves the content there and stops any spring or glide.
  void setNormalizedPosition(float position);
  // Content speed in screen pixels a second (gliding or springing).
  float velocity() const { return velocity_; }
  void stopMovement() { velocity_ = 0.0f; }
  bool dragging() const { return dragging_; }

  // Driven by the event system: the drag, and once a frame the spring and the glide.
  void beginDrag(const PointerEvent& event);
  void drag(const PointerEvent& event, float seconds);
  void endDrag(const PointerEvent& event);
  void tick(float seconds);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  struct Span {
    float offset = 0.0f;  // content's left edge minus the viewport's, in pixels
    float lowest = 0.0f;  // the offset range that keeps the viewport covered
    float highest = 0.0f;
    float viewWidth = 0.0f;
    float hidden = 0.0f;  // content width beyond the viewport's
  };
  Span measure();
  void moveTo(const Span& span, float offset);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  Movement movement_ = Movement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = false;
  float decelerationRate_ = 0.135f;
  float velocity_ = 0.0f;
  bool dragging_ = false;
  float dragStartOffset_ = 0.0f;
  float dragStartX_ = 0.0f;
  float lastOffset_ = 0.0f;
};

}  // namespace sky
