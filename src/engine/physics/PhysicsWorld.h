// The physics world of one game world (Bullet underneath): colliders and bodies,
// the physics step, the contact reports delivered after it, and ray casts.
//
// Reports, after every physics step, to every Behaviour of the collider's object
// and of its body's object (disabled behaviours too, so that a report can switch
// one on): onCollisionEnter / onCollisionExit when two colliders that are not
// triggers start or stop touching, and onTriggerEnter when a collider enters a
// trigger; once for every pair of colliders. At least one of the two must belong
// to a body (kinematic or dynamic): two static colliders never report. A collision's other object is the other
// collider's body object if it has a body; a trigger's is the other collider's
// object. A collider that is switched off, deactivated or destroyed drops its
// pairs without an end report; back on while still overlapping, it begins again.
// Begins come before ends, each in the order the colliders were first enabled.
// Contacts with dynamic bodies allow 5 mm, so that a body at rest stays touching.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/FrameSystem.h"

namespace sky {

class BulletScene;
class Collider;
class GameObject;

class PhysicsWorld : public FrameSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The first collider on a layer of `mask` that the ray meets within `maxDistance`,
  // triggers included. It sees every object where it is now, even if moved this frame.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, LayerMask mask);

  // Run-time helpers. A body (dynamic unless `def` says otherwise) and a sphere
  // collider; without a size, the sphere holds the object's LocalBounds: centred
  // on them, radius their largest half size (0.5 for an object with nothing on it).
  Rigidbody& addBody(GameObject& object, const RigidbodyDef& def = {});
  SphereCollider& addSphereCollider(GameObject& object);
  SphereCollider& addSphereCollider(GameObject& object, const SphereColliderDef& def);

  // The object (and what hangs below it) was put somewhere, not moved there: the next step
  // looks for nothing it would have met on the way (a fast mover's sweep), only where it is.
  void teleported(const GameObject& object);

  // World units per second squared; (0, -9.81, 0) unless set.
  Vec3 gravity() const;
  void setGravity(const Vec3& gravity);

  // For tests and benchmarks: objects in the Bullet world, and colliders touching now.
  int collisionObjectCount();
  std::size_t touchingPairCount() const { return pairs_.size(); }

  // Frame stages.
  void physicsStep(const FrameStep& step) override;
  void sceneUnloaded() override;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Report;
  void colliderEnabled(Collider& collider);
  void colliderDisabled(Collider& collider);
  void colliderGone(Collider& collider);
  void bodyEnabled(Rigidbody& body);
  void bodyDisabled(Rigidbody& body);
  void bodyChanged(Rigidbody& body);
  void bodyGone(Rigidbody& body);
  void deliver(const ContactPairs::Changes& changes);

  std::unique_ptr<BulletScene> scene_;
  ContactPairs pairs_;
};

}  // namespace sky
