#include "game/play/Guide.h"

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
  show(GuidePanel, !covered());
  if (hand) world().tweens().scale(hand->transform(), Vec3(0.8f), 0.5f).setLoops(-1, LoopType::Yoyo);
}

// A panel's dim backdrop lets the field show through, but not the hints: they stay out of
// sight until it closes, and their timeline (notes at 4 s, the hand gone at 4.5 s, the notes
// gone at 8 s, in game time) waits meanwhile, so a player who looks away misses none.
void Guide::update() {
  if (!shown_ || !GuidePanel) return;
  const bool wanted = !covered();
  if (GuidePanel->activeSelf() != wanted) GuidePanel->setActive(wanted);
  if (!wanted) return;
  const double before = shownFor_;
  shownFor_ += world().time().deltaTime();
  // Steps of 1/50 s may add up to a hair under a whole second.
  const auto reached = [&](double at) { return before < at - 1e-6 && shownFor_ >= at - 1e-6; };
  if (reached(4.0)) {
    MissileTipOpen();
    UfoTipOpen();
  }
  if (reached(4.5)) HandTipHide();
  if (reached(8.0)) CloseTip();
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
}

void Guide::MissileTipOpen() { show(missileTip, true); }

void Guide::UfoTipOpen() { show(ufoTip, true); }

void Guide::CloseTip() {
  show(ufoTip, false);
  show(missileTip, false);
  shown_ = false;  // every hint is gone: no panel needs looking for any more
}

}  // namespace sky
