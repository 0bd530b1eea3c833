/*
 * Registers a collider with the physics world and works out its bounds and body. Setters never
 * call the world; they only raise the revision through changed(). The world pointer stays set
 * after a disable, so the destructor still reports a collider that is switched off.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/WorldServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace sky {

Collider::~Collider() {
  if (physics_) physics_->colliderGone(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  changed();
}

void Collider::setCenter(const Vec3& center) {
  center_ = center;
  changed();
}

Bounds Collider::localBounds() const {
  const ColliderShape s = shape();
  switch (s.kind) {
    case ColliderShape::Kind::Sphere:
      return {s.center, Vec3(std::abs(s.radius))};
    case ColliderShape::Kind::Box:
      return {s.center, glm::abs(s.halfExtents)};
    case ColliderShape::Kind::Capsule: {
      Vec3 e(std::abs(s.radius));
      // Never less than the radius: radius 0.5 with height 0.6 gives 0.5, not 0.3.
      e[s.axis] = std::max(std::abs(s.radius), std::abs(s.height) * 0.5f);
      return {s.center, e};
    }
    case ColliderShape::Kind::Cylinder: {
      Vec3 e(std::abs(s.radius));
      e[s.axis] = std::abs(s.height) * 0.5f;
      return {s.center, e};
    }
  }
  return {s.center, Vec3(0.0f)};
}

Rigidbody* Collider::attachedRigidbody() const {
  // Walks from the collider's own object upward, so the nearest enabled body wins and a disabled
  // one is passed over.
  for (const GameObject* at = &gameObject(); at; at = at->parent())
    for (Rigidbody* body : at->getComponents<Rigidbody>())
      if (body->isActiveAndEnabled()) return body;
  return nullptr;
}

void Collider::onEnable() {
  physics_ = services().physics;
  physics_->colliderEnabled(*this);
}

void Collider::onDisable() {
  if (physics_) physics_->colliderDisabled(*this);
}

}  // namespace sky
