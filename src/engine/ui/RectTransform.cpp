/*
 * Places interface elements by handing a Frame from parent to child. Queries about one element
 * walk only the chain above it, while relayout also covers what lies below. The arithmetic is in
 * place, which writes the local position to the transform and records the screen rectangle. Since
 * other code may move the transform too, written_ remembers what layout last put there, and any
 * difference is folded into the anchored position at the next placement.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiCanvas.h"

namespace sky {

namespace {
Vec2 xy(const Vec3& v) { return {v.x, v.y}; }
}  // namespace

RectTransform& RectTransform::of(GameObject& object) {
  if (auto* rt = object.getComponent<RectTransform>()) return *rt;
  return object.addComponent<RectTransform>();
}

// The transform's local position is written by every layout; any difference
// since then is a move made from outside, which the anchored position takes on.
Vec2 RectTransform::anchoredPosition() const { return anchored_ + xy(transform().localPosition()) - written_; }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  relayout();
}

void RectTransform::setPivot(Vec2 p) {
  pivot_ = p;
  relayout();
}

void RectTransform::setSizeDelta(Vec2 s) {
  sizeDelta_ = s;
  relayout();
}

// Only this element's place changes: its children keep theirs relative to it.
void RectTransform::setAnchoredPosition(Vec2 p) {
  // The chain is laid out first so that the anchored and written values are current. The shift
  // then goes to the transform alone and is read back as a difference: with anchored 10 and
  // written 60, asking for 30 moves the transform to 80, and 10 + 80 - 60 gives 30.
  layOutChain(gameObject());
  const Vec2 shift = p - anchoredPosition();
  const Vec3 lp = transform().localPosition();
  transform().setLocalPosition({lp.x + shift.x, lp.y + shift.y, lp.z});
}

void RectTransform::set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition) {
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  // An element without children is laid out by the chain walk of setAnchoredPosition alone.
  if (!gameObject().parent() || !gameObject().children().empty()) relayout();
  setAnchoredPosition(anchoredPosition);
}

const RectTransform::Parts& RectTransform::parts() {
  const auto& all = gameObject().components();
  // The component count is the cache key. It starts at 0 while the object holds at least this
  // component, so the first call always searches.
  if (parts_.seen == all.size()) return parts_;
  parts_ = Parts{all.size(), {}, nullptr, nullptr};
  for (const auto& c : all) {
    if (auto* g = dynamic_cast<Graphic*>(c.get())) parts_.graphics.push_back(g);
    if (auto* m = dynamic_cast<RectMask*>(c.get()); m && !parts_.mask) parts_.mask = m;
    if (auto* g = dynamic_cast<UiGroup*>(c.get()); g && !parts_.group) parts_.group = g;
  }
  return parts_;
}

void RectTransform::relayout() {
  GameObject& self = gameObject();
  GameObject* parent = self.parent();
  if (!parent) {
    // A root canvas determines its own frame, so it runs the layout itself; any other root is
    // placed in a default frame of zero size.
    if (auto* canvas = self.getComponent<UiCanvas>()) {
      canvas->layout();
      return;
    }
  }
  layOutTree(self, parent ? layOutChain(*parent) : Frame{});
}

void RectTransform::moveByPixels(Vec2 pixels) {
  layOutChain(gameObject());
  // Below a parent scaled to nothing no number of units makes a pixel.
  if (std::abs(parentScale_.x) < 1e-6f || std::abs(parentScale_.y) < 1e-6f) return;
  // Positions are in the parent's units: 30 pixels under a scale of 1.5 are 20 units.
  setAnchoredPosition(anchoredPosition() + pixels / parentScale_);
}

Rect RectTransform::screenRect() {
  layOutChain(gameObject());
  return rect_;
}

Rect RectTransform::canvasRect() {
  const Rect r = screenRect();
  const UiCanvas* canvas = UiCanvas::of(gameObject());
  if (!canvas) return r;
  const float s = canvas->scaleFactor();
  return {r.min / s, r.size / s};
}

Vec2 RectTransform::size() {
  layOutChain(gameObject());
  return size_;
}

RectTransform::Frame RectTransform::place(const Frame& parent) {
  const Vec3 lp = transform().localPosition();
  // Takes in moves made since the last layout; this must come before the local position is
  // overwritten below.
  anchored_ += xy(lp) - written_;
  const Vec2 span = anchorMax_ - anchorMin_;
  // In a parent 800 wide, anchors 0.25 and 0.75 with a size delta of -20 give 400 - 20 = 380.
  size_ = parent.size * span + sizeDelta_;
  // Where the pivot sits in the anchor box, measured from the parent's pivot.
  const Vec2 reference = parent.size * (anchorMin_ + span * pivot_ - parent.pivot);
  // For that parent with pivot 0.5, an element pivot of 0 gives the reference 800 * (0.25 - 0.5) =
  // -200, to which the anchored offset is added.
  const Vec2 local = reference + anchored_;
  transform().setLocalPosition({local.x, local.y, lp.z});
  written_ = local;
  parentScale_ = parent.scale;

  const Frame f{parent.origin + parent.scale * local, parent.scale * xy(transform().localScale()), size_, pivot_};
  // The element's own scale counts here but not in size_. A negative scale swaps the corners,
  // which fromCorners puts back in order.
  rect_ = Rect::fromCorners(f.origin - pivot_ * size_ * f.scale, f.origin + (1.0f - pivot_) * size_ * f.scale);
  return f;
}

void RectTransform::placeAsCanvas(const Frame& canvas) {
  // The canvas's object has no anchor box to be placed in, so its current local position is taken
  // as the baseline with no offset.
  anchored_ = {0.0f, 0.0f};
  written_ = xy(transform().localPosition());
  size_ = canvas.size;
  parentScale_ = {1.0f, 1.0f};
  rect_ = Rect::fromCorners(canvas.origin - canvas.pivot * canvas.size * canvas.scale,
                            canvas.origin + (1.0f - canvas.pivot) * canvas.size * canvas.scale);
}

RectTransform::Frame RectTransform::placeObject(GameObject& object, const Frame& parent) {
  if (auto* rt = object.getComponent<RectTransform>()) return rt->place(parent);
  // Size and pivot pass through unchanged, so elements below a plain object still anchor to the
  // rectangle above it.
  const Transform& t = object.transform();
  return {parent.origin + parent.scale * xy(t.localPosition()), parent.scale * xy(t.localScale()), parent.size,
          parent.pivot};
}

void RectTransform::layOutTree(GameObject& object, const Frame& parent) {
  const Frame f = placeObject(object, parent);
  for (GameObject* child : object.children()) layOutTree(*child, f);
}

RectTransform::Frame RectTransform::layOutChain(GameObject& object) {
  GameObject* parent = object.parent();
  if (!parent) {
    // The recursion ends at the top object, where a canvas supplies the frame; the others are then
    // placed on the way back down.
    if (auto* canvas = object.getComponent<UiCanvas>()) return canvas->rootFrame();
    return placeObject(object, Frame{});
  }
  return placeObject(object, layOutChain(*parent));
}

}  // namespace sky
