/*
 * Turns one pointer into clicks, drags and a selection by searching the canvases' draw lists from
 * the top. A press stores the control and scroll view under it in press_; later frames turn it
 * into a drag or, on release over the same control, a click. Listeners and behaviours may destroy
 * objects along the way, so state that outlives a call is held in handles and read again
 * afterwards.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCanvas.h"

namespace sky {

namespace {

// The control that handles a hit on `object`: the nearest enabled one on it or above it.
Selectable* controlAt(GameObject& object) {
  // An enabled control that is not interactable still ends the walk, so it shields the controls
  // above it.
  for (GameObject* o = &object; o; o = o->parent())
    for (Selectable* s : o->getComponents<Selectable>())
      if (s->enabled()) return s;
  return nullptr;
}

// Searched separately from the control, so a press on a button inside a list knows both what to
// click and what to drag.
ScrollRect* scrollAt(GameObject& object) {
  for (GameObject* o = &object; o; o = o->parent())
    if (ScrollRect* s = o->getComponent<ScrollRect>(); s && s->enabled()) return s;
  return nullptr;
}

}  // namespace

// The pointer is kept by reference and must outlive this object.
EventSystem::EventSystem(const Pointer& pointer) : pointer_(pointer) {}

EventSystem::~EventSystem() = default;

void EventSystem::setScreenSize(int width, int height) {
  // Neither side drops below 1, so a 0 x 0 window counts as 1 x 1.
  screen_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  for (UiCanvas* c : canvases()) c->layout();
}

std::vector<UiCanvas*> EventSystem::canvases() const {
  std::vector<UiCanvas*> out;
  for (const auto& h : canvases_)
    if (UiCanvas* c = h.get(); c && c->isActiveAndEnabled() && !c->gameObject().parent()) out.push_back(c);
  // Equal sort orders keep their waking order: A(1), B(0), C(1) become B, A, C.
  std::stable_sort(out.begin(), out.end(), [](UiCanvas* a, UiCanvas* b) { return a->sortOrder() < b->sortOrder(); });
  return out;
}

std::vector<GameObject*> EventSystem::raycastAll(Vec2 point) {
  std::vector<GameObject*> hits;
  const std::vector<UiCanvas*> list = canvases();
  for (auto c = list.rbegin(); c != list.rend(); ++c) {
    const std::vector<DrawItem> items = (*c)->drawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      // The clip must hold the point too, so the part of an element cut off by a mask takes no
      // hit.
      if (!it->hits || !it->graphic->raycastTarget() || !it->rect.contains(point) || !it->clip.contains(point)) continue;
      GameObject* o = &it->graphic->gameObject();
      // An object with several graphics is listed once, at its topmost place.
      if (std::find(hits.begin(), hits.end(), o) == hits.end()) hits.push_back(o);
    }
  }
  return hits;
}

bool EventSystem::isPointerOverInterface() { return !raycastAll(pointer_.position()).empty(); }

// ---- the frame ----

void EventSystem::interfaceEvents(const FrameStep& frame) {
  // Springs and glides first, so that a drag this frame has the last word.
  const float seconds = frame.realSeconds;
  // A copy, so a tick may add or remove scroll views. Real seconds keep them moving when the time
  // scale is 0.
  const std::vector<Handle<ScrollRect>> scrolls = scrolls_;
  for (const auto& h : scrolls)
    if (ScrollRect* s = h.get(); s && s->isActiveAndEnabled()) s->tick(seconds);

  // One branch runs per frame, so a drag begins at the earliest in the frame after the press.
  // Without an active press, holding and lifting do nothing.
  const Pointer& p = pointer_;
  if (p.pressed())
    onPress(p);
  else if (p.held() && press_.active)
    onHold(p, seconds);
  else if (p.released() && press_.active)
    onRelease(p);
}

void EventSystem::endFrame(const FrameStep&) {
  // Lay out after the tweens, so that next frame's code reads current positions.
  for (UiCanvas* c : canvases()) c->layout();
}

// Describes press_ as it stands at the call, so callers must update press_ first and clear it
// afterwards.
PointerEvent EventSystem::eventFor(const Pointer& p) const {
  PointerEvent e;
  e.position = p.position();
  e.pressPosition = press_.position;
  e.delta = p.delta();
  e.dragging = press_.dragging;
  if (Selectable* s = press_.target.get()) e.pressed = &s->gameObject();
  if (ScrollRect* s = press_.scroll.get(); s && press_.dragging) e.dragged = &s->gameObject();
  return e;
}

void EventSystem::onPress(const Pointer& p) {
  press_ = Press{};
  press_.active = true;
  press_.position = p.position();
  const std::vector<GameObject*> hits = raycastAll(p.position());
  // Only the topmost hit counts: a picture that takes hits blocks a button behind it unless the
  // button is on that object or above it.
  GameObject* top = hits.empty() ? nullptr : hits.front();
  Selectable* control = top ? controlAt(*top) : nullptr;
  press_.target = control;
  // A control that is not interactable still becomes the target, but pressing it clears the
  // selection.
  selected_ = control && control->isInteractable() ? &control->gameObject() : nullptr;
  if (ScrollRect* scroll = top ? scrollAt(*top) : nullptr) {
    press_.scroll = scroll;
    scroll->stopMovement();
  }
}

void EventSystem::onHold(const Pointer& p, float seconds) {
  ScrollRect* scroll = press_.scroll.get();
  if (scroll && !scroll->isActiveAndEnabled()) {
    // The scroll view went away under the finger: the drag ends unheard.
    if (press_.dragging) scroll->endDrag(eventFor(p));
    press_.scroll = nullptr;
    press_.dragging = false;
    return;
  }
  // Without a scroll view no drag begins, however far the finger moves, so the press can still end
  // in a click.
  if (!scroll) return;
  if (!press_.dragging) {
    const Vec2 moved = p.position() - press_.position;
    // Squared lengths avoid a root. At threshold 10, a move of (6, 7) gives 85 and waits; (6, 8)
    // gives 100 and starts the drag.
    if (glm::dot(moved, moved) < dragThreshold_ * dragThreshold_) return;
    press_.dragging = true;
    // A drag takes the press away from a control inside the scroll view: no click.
    if (Selectable* s = press_.target.get(); s && &s->gameObject() != &scroll->gameObject()) press_.target = nullptr;
    // Built after the flag and target are settled, so it already names the dragged view.
    const PointerEvent begin = eventFor(p);
    scroll->beginDrag(begin);
    report(scroll->gameObject(), DragReport::Begin, begin);
    if (!press_.scroll) return;  // a report destroyed the scroll view
  }
  // The frame that begins the drag also moves the view, with an event built anew because the
  // reports may have changed press_.
  press_.scroll->drag(eventFor(p), seconds);
}

// The lift moves nothing: the drag ends where the last held frame left it.
void EventSystem::onRelease(const Pointer& p) {
  // Taken before the click, whose listeners could alter press_.
  const PointerEvent e = eventFor(p);
  if (Selectable* target = press_.target.get()) {
    const std::vector<GameObject*> hits = raycastAll(p.position());
    Selectable* under = hits.empty() ? nullptr : controlAt(*hits.front());
    // Controls are compared, not hit objects: pressing a button's label and lifting on its icon
    // clicks, lifting outside does not.
    if (under == target) {
      // The click may destroy its own object; the handle then turns empty and the remaining
      // listeners are skipped.
      Handle<GameObject> clicked(&target->gameObject());
      target->click();
      const auto listeners = clickListeners_;  // one may remove itself as it runs
      // Because of the copy, a listener removed by an earlier one still runs for this click.
      for (const auto& [id, listener] : listeners)
        if (GameObject* o = clicked.get()) listener(*o);
    }
  }
  if (ScrollRect* scroll = press_.scroll.get(); scroll && press_.dragging) {
    scroll->endDrag(e);
    report(scroll->gameObject(), DragReport::End, e);
  }
  // Cleared last, so dragging() still holds while the end is reported.
  press_ = Press{};
}

std::uint64_t EventSystem::addClickListener(std::function<void(GameObject&)> listener) {
  clickListeners_.emplace_back(nextClickListener_, std::move(listener));
  return nextClickListener_++;
}

void EventSystem::removeClickListener(std::uint64_t id) {
  std::erase_if(clickListeners_, [id](const auto& entry) { return entry.first == id; });
}

void EventSystem::report(GameObject& object, DragReport which, const PointerEvent& event) {
  const std::vector<Behaviour*> found = object.getComponents<Behaviour>();
  // Handles are made before the first call, since one behaviour may destroy or disable the next;
  // each is checked just before its turn.
  const std::vector<Handle<Behaviour>> behaviours(found.begin(), found.end());
  for (const auto& h : behaviours) {
    Behaviour* b = h.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    if (which == DragReport::Begin)
      b->onBeginDrag(event);
    else
      b->onEndDrag(event);
  }
}

// ---- registration and clean-up ----

void EventSystem::objectDestroyed(GameObject& object) {
  // Handles already answer "gone"; drop the dead entries and the drag on them.
  std::erase_if(canvases_, [](const Handle<UiCanvas>& h) { return !h; });
  std::erase_if(scrolls_, [](const Handle<ScrollRect>& h) { return !h; });
  // Only the drag ends here; the press stays active, and its control can still be clicked.
  if (!press_.scroll) press_.dragging = false;
  if (selected_.get() == &object) selected_ = nullptr;
}

// A finger held across the change has no active press any more, so its lift clicks nothing.
// Canvases that still exist stay registered.
void EventSystem::sceneUnloaded() {
  press_ = Press{};
  selected_ = nullptr;
  std::erase_if(canvases_, [](const Handle<UiCanvas>& h) { return !h; });
  std::erase_if(scrolls_, [](const Handle<ScrollRect>& h) { return !h; });
}

void EventSystem::addCanvas(UiCanvas& canvas) {
  // Adding a canvas twice keeps its first place, which decides ties in canvases().
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.emplace_back(&canvas);
}

void EventSystem::removeCanvas(UiCanvas& canvas) {
  std::erase_if(canvases_, [&](const Handle<UiCanvas>& h) { return !h || h.get() == &canvas; });
}

void EventSystem::addScrollRect(ScrollRect& scroll) {
  if (std::find(scrolls_.begin(), scrolls_.end(), &scroll) == scrolls_.end()) scrolls_.emplace_back(&scroll);
}

void EventSystem::removeScrollRect(ScrollRect& scroll) {
  // Also sweeps out entries whose scroll view is already gone.
  std::erase_if(scrolls_, [&](const Handle<ScrollRect>& h) { return !h || h.get() == &scroll; });
}

}  // namespace sky
