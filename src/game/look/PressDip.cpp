/*
 * Each update compares the control the event system reports as pressed with the one last shrunk,
 * and moves the zoom across when they differ.
 */
#include "game/look/PressDip.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGroup.h"
#include "game/look/UiKit.h"

namespace sky {

void PressDip::update() {
  Selectable* held = world().events().pressed();
  GameObject* target = held && held->isInteractable() ? &held->gameObject() : nullptr;
  UiGroup* now = dipped_.get();
  if (now && target == &now->gameObject()) return;
  // Restore the old group first, so sliding between controls leaves just one shrunk.
  release();
  if (!target) return;
  UiGroup* group = target->getComponent<UiGroup>();
  if (!group) group = &target->addComponent<UiGroup>();
  group->setZoom(ui::kPressedZoom);
  dipped_ = group;
}

// Without this, a control held at that moment could stay small.
void PressDip::onDisable() { release(); }

void PressDip::release() {
  if (UiGroup* g = dipped_.get()) g->setZoom(1.0f);
  dipped_ = nullptr;
}

}  // namespace sky
