/*
 * Reaches the world through the owning object and keeps the enabled and alive flags that decide
 * whether a component counts as active.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace sky {

Component::~Component() { life_->alive = false; }

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

const WorldServices& Component::services() const { return owner_->world().services(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before attachment there is no owner, so only the flag changes and the world is not told.
  if (owner_) owner_->world().setComponentEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && owner_ && owner_->activeInHierarchy() && life_->alive;
}

}  // namespace sky
