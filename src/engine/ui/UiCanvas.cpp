/*
 * Places an interface tree on the screen and flattens it into a drawing list. Both layout and
 * drawList start from rootFrame, which reads the screen size from the event system, so a changed
 * size is picked up at the next call. For the list, walk then carries the frame, clip rectangle,
 * visibility and group look down from parent to child. The canvas registers with the event system
 * on waking and leaves it when destroyed.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/WorldServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGroup.h"

namespace sky {

namespace {
Rect rectOf(const RectTransform::Frame& f) {
  return Rect::fromCorners(f.origin - f.pivot * f.size * f.scale, f.origin + (1.0f - f.pivot) * f.size * f.scale);
}
}  // namespace

UiCanvas* UiCanvas::of(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->getComponent<UiCanvas>()) return c;
  return nullptr;
}

float UiCanvas::scaleFactor() const { return scaler_.scaleFor(services().events->screenSize()); }

Vec2 UiCanvas::size() const { return services().events->screenSize() / scaleFactor(); }

std::string UiCanvas::localise(std::string_view key) const { return lookup_ ? lookup_(key) : std::string(key); }

RectTransform::Frame UiCanvas::rootFrame() {
  const Vec2 screen = services().events->screenSize();
  const float s = scaler_.scaleFor(screen);
  // A 1080 by 1920 screen at scale 2 gives origin (540, 960) in pixels and size (540, 960) in
  // canvas units; size times scale is the screen again.
  const RectTransform::Frame f{screen * 0.5f, Vec2(s), screen / s, Vec2(0.5f)};
  Transform& t = transform();
  if (!gameObject().parent()) {
    t.setLocalPosition({f.origin.x, f.origin.y, t.localPosition().z});
    t.setLocalScale(Vec3(s));
  }
  if (auto* rt = gameObject().getComponent<RectTransform>()) rt->placeAsCanvas(f);
  return f;
}

void UiCanvas::layout() {
  const RectTransform::Frame f = rootFrame();
  for (GameObject* child : gameObject().children()) RectTransform::layOutTree(*child, f);
}

std::vector<DrawItem> UiCanvas::drawList() {
  std::vector<DrawItem> out;
  const RectTransform::Frame f = rootFrame();
  const Rect screen = rectOf(f);
  const bool visible = isActiveAndEnabled();
  if (visible)
    for (Graphic* g : gameObject().getComponents<Graphic>())
      if (g->isActiveAndEnabled()) out.push_back({g, screen, screen});
  for (GameObject* child : gameObject().children()) walk(*child, f, screen, visible, Look{}, out);
  return out;
}

void UiCanvas::walk(GameObject& object, const RectTransform::Frame& parent, const Rect& clip, bool visible,
                    const Look& above, std::vector<DrawItem>& out) {
  auto* rt = object.getComponent<RectTransform>();
  const RectTransform::Frame f = rt ? rt->place(parent) : RectTransform::placeObject(object, parent);
  // Below a shown parent an object shows when it is active itself; a closing group shows
  // while hidden, as a picture that takes no hits.
  bool shown = visible && object.activeSelf();
  UiGroup* group = rt ? rt->group() : nullptr;
  // Most elements have no group: they draw with what the groups above give.
  Look mine;
  const Look* use = &above;
  if (group) {
    mine = above;
    use = &mine;
    if (visible && !shown && group->closing()) {
      shown = true;
      mine.hits = false;
    }
  }
  const Look& look = *use;
  Rect inner = clip;
  if (shown && rt) {  // pictures and labels always have a rectangle
    const Rect& rect = rt->laidOutRect();
    if (group) {
      const float z = group->shownZoom();
      // Zooming by z about a centre c maps x to z * x + (1 - z) * c, and the zoom of the groups
      // above scales that offset too, so the shift is updated before mine.zoom. With c = 100, z =
      // 0.5 and no group above, the shift is 50 and the centre stays at 100.
      mine.shift += rect.center() * (1.0f - z) * mine.zoom;
      mine.zoom *= z;
      mine.alpha *= group->shownAlpha();
    }
    // Under a closing group the object is already inactive, so the picture's own enabled flag
    // decides instead.
    for (Graphic* g : rt->graphics())
      if (look.hits ? g->isActiveAndEnabled() : g->enabled())
        out.push_back({g, rect, clip, look.shift, look.alpha, look.zoom, look.hits});
    // The mask narrows the clip for the children only; this object's own pictures keep the outer
    // one.
    if (RectMask* mask = rt->mask(); mask && mask->enabled()) inner = clip.intersect(rect);
  }
  for (GameObject* child : object.children()) walk(*child, f, inner, shown, look, out);
}

void UiCanvas::awake() { services().events->addCanvas(*this); }

void UiCanvas::onDestroy() { services().events->removeCanvas(*this); }

}  // namespace sky
