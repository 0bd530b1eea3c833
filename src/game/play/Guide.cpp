#include "game/play/Guide.h"

#include <array>
#include <cmath>

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "game/play/Line.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<Guide> Guide::guideInHere;

namespace {
void show(const Handle<GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

// A shown picture that stretches over the whole screen: a panel's backdrop, at most two
// levels down (the shop and the daily reward hold theirs in a holder).
bool backdropIn(GameObject& o, int depth) {
  if (!o.activeInHierarchy()) return false;
  if (o.getComponent<Image>()) {
    const RectTransform& r = RectTransform::of(o);
    if (r.anchorMin() == Vec2(0.0f) && r.anchorMax() == Vec2(1.0f) && r.sizeDelta().x >= 0.0f &&
        r.sizeDelta().y >= 0.0f)
      return true;
  }
  if (depth == 0) return false;
  for (GameObject* child : o.children())
    if (backdropIn(*child, depth - 1)) return true;
  return false;
}
}  // namespace

void Guide::awake() { guideInHere = this; }

void Guide::ShowTips() {
  shown_ = true;
  shownFor_ = 0.0;
  findDemoPath();
  drawing_ = demo_.has_value() && !touched_;
  drawnFor_ = 0.0;
  show(GuidePanel, !covered());
  if (hand) world().tweens().scale(hand->transform(), Vec3(0.8f), 0.5f).setLoops(-1, LoopType::Yoyo);
}

// A panel's dim backdrop lets the field show through, but not the hints: they stay out of
// sight until it closes, and their timeline (notes at 4 s, the hand gone at 4.5 s, the notes
// gone at 8 s, in game time) waits meanwhile, so a player who looks away misses none.
void Guide::update() {
  followTogetherTip();
  if (!GuidePanel) return;
  const bool waiting = demo_ && !touched_;  // the hand may still come back to draw
  if (!shown_ && !waiting) return;
  const bool wanted = !covered();
  if (GuidePanel->activeSelf() != wanted) GuidePanel->setActive(wanted);
  if (!wanted) return;
  // The first touch on the field (not on a button) ends the drawing for good.
  const Pointer& finger = world().pointer();
  if (waiting && finger.pressed() && !world().events().isPointerOverInterface()) {
    touched_ = true;
    stopDemo();
    if (shownFor_ >= kBackAfter) HandTipHide();  // came back after the notes: its work is done
  }
  const double before = shownFor_;
  shownFor_ += world().time().deltaTime();
  if (drawing_) {
    drawnFor_ += world().time().deltaTime();
    drawDemo();
  }
  // Steps of 1/50 s may add up to a hair under a whole second.
  const auto reached = [&](double at) { return before < at - 1e-6 && shownFor_ >= at - 1e-6; };
  if (reached(4.0)) {
    MissileTipOpen();
    UfoTipOpen();
  }
  if (reached(4.5)) HandTipHide();
  if (reached(8.0)) CloseTip();
  if (reached(kBackAfter) && demo_ && !touched_) {
    show(hand, true);
    show(Tip, true);
    drawing_ = true;
    drawnFor_ = 0.0;
  }
}

void Guide::followTogetherTip() {
  if (together_ == Together::Done || !togetherTip) return;
  if (together_ == Together::Unknown) {
    int planes = 0;
    for (const char* colour : {"Red", "Blue", "Green", "Yellow"}) planes += world().findWithTag(colour) ? 1 : 0;
    const bool due = planes >= 2 && keys::read(world().settings(), keys::TogetherTipShown) == 0;
    together_ = due ? Together::Waiting : Together::Done;
    return;
  }
  if (together_ == Together::Waiting) {
    // Not under the home panel: it shows once play has begun.
    const GameObject* home = togetherTip->parent() ? togetherTip->parent()->findChild("Home") : nullptr;
    if (home && home->activeSelf()) return;
    togetherTip->setActive(true);
    keys::write(world().settings(), keys::TogetherTipShown, 1);
    together_ = Together::Shown;
    return;
  }
  togetherFor_ += world().time().deltaTime();
  const Pointer& finger = world().pointer();
  if (togetherFor_ >= kTogetherSeconds || (finger.released() && !world().events().isPointerOverInterface())) {
    togetherTip->setActive(false);
    together_ = Together::Done;
  }
}

void Guide::findDemoPath() {
  demo_.reset();
  GameObject* strips = world().find("Tarmacs");
  if (!strips) return;
  for (const char* colour : {"Red", "Blue", "Green", "Yellow"}) {
    GameObject* plane = world().findWithTag(colour);
    GameObject* strip = strips->findChild(colour);
    if (!plane || !strip) continue;
    const float height = Line::kFloorHeight + Line::kRaise;
    const Vec3 from = plane->transform().position(), to = strip->transform().position();
    demo_ = std::pair{Vec3{from.x, height, from.z}, Vec3{to.x, height, to.z}};
    return;
  }
}

std::optional<Vec3> Guide::demoPoint() const {
  if (!demo_ || !drawing_) return std::nullopt;
  const double t = std::fmod(drawnFor_, kCycleSeconds);
  const double u = std::clamp((t - kPressSeconds) / kDrawSeconds, 0.0, 1.0);
  const auto along = static_cast<float>(u * u * (3.0 - 2.0 * u));  // eases in and out
  return demo_->first + (demo_->second - demo_->first) * along;
}

// The fingertip on the point it draws, the drawn part behind it.
void Guide::drawDemo() {
  const std::optional<Vec3> at = demoPoint();
  Camera* camera = Camera::main(world());
  GameObject* h = hand.get();
  if (!at || !camera || !h || !h->activeSelf()) {
    if (LineRenderer* line = trail_ ? trail_->getComponent<LineRenderer>() : nullptr) line->setPositionCount(0);
    return;
  }
  if (auto* r = h->getComponent<RectTransform>()) {
    const UiCanvas* canvas = nullptr;
    for (GameObject* o = h->parent(); o && !canvas; o = o->parent()) canvas = o->getComponent<UiCanvas>();
    if (canvas) {
      if (!handPlace_) handPlace_ = Placed{r->anchorMin(), r->anchorMax(), r->pivot(), r->anchoredPosition()};
      r->setAnchors(Vec2(0.0f), Vec2(0.0f));
      r->setPivot(kFingertip);
      r->setAnchoredPosition(camera->worldToScreenPoint(*at) / canvas->scaleFactor());
    }
  }
  if (!trail_) {
    GameObject& o = world().createObject("GuideTrail");
    LineRenderer& line = o.addComponent<LineRenderer>();
    line.setColour({1.0f, 1.0f, 1.0f, 0.45f});
    line.setStartWidth(0.3f);
    line.setEndWidth(0.3f);
    trail_ = &o;
  }
  if (LineRenderer* line = trail_->getComponent<LineRenderer>())
    line->setPositions(glm::distance(*at, demo_->first) > 0.05f ? std::vector<Vec3>{demo_->first, *at}
                                                                  : std::vector<Vec3>{});
}

void Guide::stopDemo() {
  drawing_ = false;
  if (trail_) world().destroy(*trail_);
  GameObject* h = hand.get();
  auto* r = h ? h->getComponent<RectTransform>() : nullptr;
  if (r && handPlace_) {
    r->setAnchors(handPlace_->anchorMin, handPlace_->anchorMax);
    r->setPivot(handPlace_->pivot);
    r->setAnchoredPosition(handPlace_->position);
  }
  handPlace_.reset();
}

bool Guide::covered() const {
  const GameObject* panel = GuidePanel.get();
  if (!panel || !panel->parent()) return false;
  bool above = false;
  for (GameObject* sibling : panel->parent()->children()) {
    if (sibling == panel) above = true;
    else if (above && backdropIn(*sibling, 2)) return true;
  }
  return false;
}

void Guide::HandTipHide() {
  show(hand, false);
  show(Tip, false);
  if (LineRenderer* line = trail_ ? trail_->getComponent<LineRenderer>() : nullptr) line->setPositionCount(0);
}

void Guide::MissileTipOpen() { show(missileTip, true); }

void Guide::UfoTipOpen() { show(ufoTip, true); }

void Guide::CloseTip() {
  show(ufoTip, false);
  show(missileTip, false);
  shown_ = false;  // the notes are gone; the hand may still come back to draw
}

}  // namespace sky
