/*
 * Runs the Bullet scene and turns its contacts into calls on behaviours. Each step syncs and
 * advances scene_, then hands the gathered contacts to pairs_, which answers with the pairs that
 * began or ended; deliver() makes reports of them. The reports are all written down before the
 * first one is delivered, since a handler may change the world under the ones that follow. Hooks
 * called by colliders and bodies keep scene_ and, for colliders, pairs_ up to date between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Handle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LocalBounds.h"

namespace sky {

// One report to the behaviours of one object, taken from the pairs before any is delivered.
struct PhysicsWorld::Report {
  enum class Kind { CollisionEnter, CollisionExit, TriggerEnter };
  Kind kind;
  // Handles rather than pointers, so that whatever an earlier handler destroyed shows up as null
  // when this report's turn comes.
  Handle<GameObject> receiver;
  Handle<GameObject> other;
  Handle<Collider> self;
  Handle<Collider> otherCollider;
  std::uint32_t selfRemovals;   // the colliders' removal counts when the report was made:
  std::uint32_t otherRemovals;  // a collider switched off since then reports nothing more
};

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<BulletScene>()) {}

PhysicsWorld::~PhysicsWorld() = default;

// ---- queries and helpers ----

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  const float length = glm::length(ray.direction);
  // Written as !(a > b) so that NaN is turned down as well. A direction of almost no length has no
  // heading, and the division below would blow it up.
  if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance) || !(length > 1e-6f) || !std::isfinite(length))
    return std::nullopt;
  scene_->sync();
  // The direction is scaled to length 1 so that maxDistance counts world units: (0, 0, 2) goes in
  // as (0, 0, 1).
  return scene_->raycast(ray.origin, ray.direction / length, maxDistance, mask);
}

Rigidbody& PhysicsWorld::addBody(GameObject& object, const RigidbodyDef& def) {
  return object.addComponent<Rigidbody>(def);
}

SphereCollider& PhysicsWorld::addSphereCollider(GameObject& object) {
  // Measured before the new collider is added, so the sphere does not count towards its own size.
  // Half sizes of (1, 2, 0.5) give a radius of 2.
  const Bounds bounds = LocalBounds::of(object);
  SphereColliderDef def;
  def.center = bounds.center;
  def.radius = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
  return object.addComponent<SphereCollider>(def);
}

SphereCollider& PhysicsWorld::addSphereCollider(GameObject& object, const SphereColliderDef& def) {
  return object.addComponent<SphereCollider>(def);
}

void PhysicsWorld::teleported(const GameObject& object) { scene_->forgetSweeps(object); }

Vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }

void PhysicsWorld::setGravity(const Vec3& gravity) { scene_->setGravity(gravity); }

int PhysicsWorld::collisionObjectCount() {
  scene_->sync();
  return scene_->collisionObjectCount();
}

// ---- registration, from the components' hooks ----

void PhysicsWorld::colliderEnabled(Collider& collider) { scene_->colliderEnabled(collider); }

void PhysicsWorld::colliderDisabled(Collider& collider) {
  // Makes reports already waiting in deliver() for this collider stale. A flag would not do: a
  // handler may switch the collider off and on again before their turn, and the count still
  // differs then.
  ++collider.removals_;
  pairs_.forget(collider);
  scene_->colliderDisabled(collider);
}

void PhysicsWorld::colliderGone(Collider& collider) {
  // The pairs have to go while the collider still exists, because deliver() follows the colliders
  // named in them.
  pairs_.forget(collider);
  scene_->colliderGone(collider);
}

void PhysicsWorld::bodyEnabled(Rigidbody& body) { scene_->bodyEnabled(body); }

void PhysicsWorld::bodyDisabled(Rigidbody& body) { scene_->bodyDisabled(body); }

void PhysicsWorld::bodyChanged(Rigidbody& body) { scene_->bodyChanged(body); }

void PhysicsWorld::bodyGone(Rigidbody& body) { scene_->bodyGone(body); }

// ---- the step ----

void PhysicsWorld::physicsStep(const FrameStep& step) {
  scene_->sync();
  scene_->step(step.seconds);
  std::vector<ContactPair> touching;
  std::vector<ContactPair> crossed;
  scene_->gatherContacts(touching, crossed);
  // Contacts are gathered between step() and endStep(), and no handler has run by then; handlers
  // are called only from deliver(), once pairs_ holds the new state.
  scene_->endStep();
  const ContactPairs::Changes changes = pairs_.update(std::move(touching), crossed);
  if (!changes.began.empty() || !changes.ended.empty()) deliver(changes);
}

// Forgets the pairs without delivering any exit reports.
void PhysicsWorld::sceneUnloaded() { pairs_.clear(); }

void PhysicsWorld::deliver(const ContactPairs::Changes& changes) {
  // First pass: only collects, calling no handler, so the colliders in the changes can be used
  // directly here.
  std::vector<Report> reports;
  // Both objects of a pair hear of it: the collider's own object, and its body's object if that is another.
  auto addSide = [&](Report::Kind kind, Collider& self, Collider& other) {
    GameObject& otherObject = kind == Report::Kind::TriggerEnter ? other.gameObject() : scene_->reportObject(other);
    GameObject& own = self.gameObject();
    GameObject& bodyObject = scene_->reportObject(self);
    // A collider on a child of its body's object gives two reports, one for the child and one for
    // the body's object. If both are the same object, the second entry is null and it hears only
    // once.
    for (GameObject* receiver : {&own, &bodyObject == &own ? nullptr : &bodyObject})
      if (receiver)
        reports.push_back({kind, receiver, &otherObject, &self, &other, self.removals_, other.removals_});
  };
  for (const ContactPair& p : changes.began) {
    const auto kind = p.trigger ? Report::Kind::TriggerEnter : Report::Kind::CollisionEnter;
    // Each side is told about the other, so one pair makes two to four reports.
    addSide(kind, *p.a, *p.b);
    addSide(kind, *p.b, *p.a);
  }
  for (const ContactPair& p : changes.ended) {
    if (p.trigger) continue;
    addSide(Report::Kind::CollisionExit, *p.a, *p.b);
    addSide(Report::Kind::CollisionExit, *p.b, *p.a);
  }

  // Second pass: handlers run from here on, so everything is reached through the handles again.
  for (const Report& r : reports) {
    // Handlers may destroy, deactivate or switch off anything: check before every call.
    auto valid = [&r] {
      const Collider* self = r.self.get();
      const Collider* other = r.otherCollider.get();
      return self && other && r.receiver && r.other && self->removals_ == r.selfRemovals &&
             other->removals_ == r.otherRemovals;
    };
    if (!valid()) continue;
    // The list is fixed before the first call. A behaviour added by a handler does not get this
    // report, and one destroyed by a handler reads as null below.
    std::vector<Handle<Behaviour>> targets;
    for (Behaviour* b : r.receiver->getComponents<Behaviour>()) targets.emplace_back(b);
    for (const Handle<Behaviour>& target : targets) {
      // A collider that went away or was switched off ends the whole report, while a missing
      // behaviour is merely skipped.
      if (!valid()) break;
      Behaviour* b = target.get();
      if (!b) continue;
      switch (r.kind) {
        case Report::Kind::CollisionEnter: b->onCollisionEnter(*r.other); break;
        case Report::Kind::CollisionExit: b->onCollisionExit(*r.other); break;
        case Report::Kind::TriggerEnter: b->onTriggerEnter(*r.other); break;
      }
    }
  }
}

}  // namespace sky
