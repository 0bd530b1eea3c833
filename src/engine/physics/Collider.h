// Base of the collision shapes on an object (sphere, box, capsule, cylinder):
// a centre and a size in the object's local units, scaled by its world scale,
// a trigger flag, and the object's layer. Without a Rigidbody on the object or
// a parent, a collider is static. Switching it off takes it out of the physics
// world; an inactive object's colliders are not in it at all.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/BoundsProvider.h"

namespace sky {

class PhysicsWorld;
class Rigidbody;

// A collider's shape in its object's local units, before the object's scale.
struct ColliderShape {
  enum class Kind { Sphere, Box, Capsule, Cylinder };
  Kind kind = Kind::Sphere;
  Vec3 center{0.0f};
  float radius = 0.5f;     // sphere, capsule, cylinder
  float height = 2.0f;     // capsule (tip to tip) and cylinder, along `axis`
  Vec3 halfExtents{0.5f};  // box
  int axis = 1;            // capsule and cylinder: 0 x, 1 y, 2 z
};

class Collider : public Component, public BoundsProvider {
 public:
  ~Collider() override;

  // A trigger reports entries (onTriggerEnter) and never touches anything.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);

  virtual ColliderShape shape() const = 0;
  Bounds localBounds() const override;
  // The body it moves with: the first enabled Rigidbody on its object or a parent; nullptr when static.
  Rigidbody* attachedRigidbody() const;

 protected:
  Collider(const Vec3& center, bool trigger) : center_(center), trigger_(trigger) {}
  // Subclasses call this when a size changes, so the physics world rebuilds the shape.
  void changed() { ++revision_; }
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class BulletScene;
  Vec3 center_;
  bool trigger_;
  std::uint32_t revision_ = 0;       // bumped by every change of shape or trigger flag
  std::uint32_t removals_ = 0;       // times taken out of the physics world
  PhysicsWorld* physics_ = nullptr;  // the world it is registered with, from its first enable
};

}  // namespace sky
