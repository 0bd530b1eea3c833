#include "engine/physics/BulletScene.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace sky {

namespace {

// Contact points this far apart or closer count as touching (negative: overlapping).
constexpr btScalar kTouchDistance = 0.0f;
// A dynamic body at rest sits at a distance of about zero, a hair either side;
// this much room keeps it touching instead of flickering between begin and end.
constexpr btScalar kRestingDistance = 0.005f;
// Smallest size of a shape, so that a zero scale or radius never reaches Bullet.
constexpr float kMinSize = 1e-4f;

btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms (about 4 MB),
// filled in when the world is made: milliseconds of every start. A field has never more than
// about a hundred pairs; past the pools Bullet allocates each one on its own, which works the same.
btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

float largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }
float smallest(const Vec3& v) { return std::min({v.x, v.y, v.z}); }

}  // namespace

// How a collider is represented in Bullet.
enum class BulletScene::Role {
  Static,     // own object, fixed unless its Transform moves
  Kinematic,  // own object, follows its Transform every step
  Trigger,    // own object without contact response
  Part,       // a child of its dynamic body's compound shape
};

// What a Bullet object's user pointer leads to: a collider's own object or a dynamic body.
struct BulletScene::Link {
  ColliderEntry* collider = nullptr;
  BodyEntry* body = nullptr;
};

struct BulletScene::ColliderEntry {
  // The local pose of one object of the chain from the collider's object up to its root.
  struct ChainLink {
    const GameObject* object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  Collider* collider = nullptr;
  std::uint32_t id = 0;  // creation order: fixes the order of pairs and reports
  bool wanted = false;   // enabled on an active object
  Link link;
  BodyEntry* body = nullptr;      // the body it belongs to; nullptr: static
  std::uint32_t bodyStamp = ~0u;  // bodiesStamp_ when `body` was looked up
  std::vector<ChainLink> chain;   // the Transforms it was last placed from
  Role role = Role::Static;
  bool bodyDynamic = false;    // `body` is dynamic: kept with the body lookup
  bool sweeps = false;         // moves with a kinematic body: its way is swept for thin colliders
  bool inWorld = false;  // its own object is in the Bullet world

  std::unique_ptr<btConvexShape> shape;
  std::uint32_t builtRevision = ~0u;  // the collider's revision the shape was built from
  Vec3 builtScale{-1.0f};
  float thickness = 0.0f;  // the shape's smallest full size, for the tunnelling test
  btTransform pose = btTransform::getIdentity();
  btTransform stepPose = btTransform::getIdentity();  // pose at the end of the last step
  bool hasStepPose = false;
  std::uint64_t placedStep = 0;  // the steps done when it was last placed
  std::uint64_t listedStep = ~std::uint64_t{0};  // ...and when it was last listed as placed
  std::uint64_t farStep = ~std::uint64_t{0};     // ...and as moved further than its thickness
  std::unique_ptr<btCollisionObject> object;
};

struct BulletScene::BodyEntry {
  Rigidbody* rigidbody = nullptr;
  bool wanted = false;
  Link link;
  bool partsDirty = true;  // the compound must be rebuilt
  std::uint32_t builtRevision = ~0u;
  std::vector<ColliderEntry*> parts;  // compound children, in child order
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  Vec3 writtenPosition{0.0f};  // the pose last given to the Transform, to notice teleports
  Quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Bullet's dispatcher, knowing how many steps are done, for the near callback.
struct BulletScene::Dispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  std::uint64_t stepsDone = 0;
};

// Lets Bullet pair two colliders only if one of them moves and they are not parts of one body.
struct BulletScene::PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Link* a = linkOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Link* b = linkOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    const bool aMoves = a->body || a->collider->body;
    const bool bMoves = b->body || b->collider->body;
    return (aMoves || bMoves) && !sameBody(*a, *b);
  }
};

// Gathers every collider a fast mover's shape crosses between two poses.
struct BulletScene::SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const BulletScene& s, ColliderEntry& m, std::vector<ContactPair>& o) : scene(s), mover(m), out(o) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == mover.object.get()) return false;
    const Link* link = linkOf(other);
    return link && !sameBody(mover.link, *link);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    if (ColliderEntry* other = scene.resolve(r.m_hitCollisionObject, child)) out.push_back(pairOf(mover, *other));
    return m_closestHitFraction;  // keep going: every collider on the way counts
  }

  const BulletScene& scene;
  ColliderEntry& mover;
  std::vector<ContactPair>& out;
};

// The closest hit on a collider whose object is on a layer of the mask.
struct BulletScene::RayCollector : btCollisionWorld::ClosestRayResultCallback {
  RayCollector(const BulletScene& s, const btVector3& from, const btVector3& to, LayerMask m)
      : ClosestRayResultCallback(from, to), scene(s), mask(m) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool seen(const ColliderEntry& e) const { return mask.contains(e.collider->gameObject().layer()); }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Link* link = linkOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!link) return false;
    if (link->collider) return seen(*link->collider);
    return std::any_of(link->body->parts.begin(), link->body->parts.end(),
                       [this](const ColliderEntry* p) { return seen(*p); });
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = scene.resolve(r.m_collisionObject, child);
    if (!e || !seen(*e)) return m_closestHitFraction;
    hit = e;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  const BulletScene& scene;
  LayerMask mask;
  ColliderEntry* hit = nullptr;
};

// ---- setting up ----

BulletScene::BulletScene()
    : pairFilter_(std::make_unique<PairFilter>()),
      sphereBox_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      boxSphere_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      config_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<Dispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Bounding boxes are updated here when something moves; Bullet need not redo them all.
  world_->setForceUpdateAllAabbs(false);
  world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
  // A ball against a box, the commonest pair of the field, has an exact answer of its
  // own; Bullet's default sends it through the general convex search.
  boxSphere_->m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
  // Two colliders that stayed put keep the contacts found when one of them last moved.
  dispatcher_->setNearCallback(&BulletScene::nearCallback);
  // New pairs are found once per step rather than on every move.
  broadphase_->m_deferedcollide = true;
}

BulletScene::~BulletScene() {
  for (auto& b : bodies_) removeBody(*b);
  for (auto& e : colliders_)
    if (e->inWorld) world_->removeCollisionObject(e->object.get());
}

BulletScene::ColliderEntry* BulletScene::find(const Collider& collider) const {
  auto it = colliderIndex_.find(&collider);
  return it == colliderIndex_.end() ? nullptr : it->second;
}

BulletScene::BodyEntry* BulletScene::find(const Rigidbody& body) const {
  auto it = bodyIndex_.find(&body);
  return it == bodyIndex_.end() ? nullptr : it->second;
}

// ---- colliders coming and going ----

void BulletScene::colliderEnabled(Collider& collider) {
  ColliderEntry* e = find(collider);
  if (!e) {
    auto owned = std::make_unique<ColliderEntry>();
    e = owned.get();
    e->collider = &collider;
    e->id = nextId_++;
    e->link.collider = e;
    colliders_.push_back(std::move(owned));
    colliderIndex_.emplace(&collider, e);
  }
  e->wanted = true;
  e->chain.clear();  // placed afresh at the next sync
  e->hasStepPose = false;
}

void BulletScene::colliderDisabled(Collider& collider) {
  ColliderEntry* e = find(collider);
  if (!e || !e->wanted) return;
  e->wanted = false;
  takeOut(*e);
}

void BulletScene::colliderGone(Collider& collider) {
  ColliderEntry* e = find(collider);
  if (!e) return;
  takeOut(*e);
  if (e->shape) retiredShapes_.push_back(std::move(e->shape));
  std::erase(placed_, e);
  std::erase(farMovers_, e);
  colliderIndex_.erase(&collider);
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [e](const auto& p) { return p.get() == e; });
  if (it != colliders_.end()) {
    std::swap(*it, colliders_.back());
    colliders_.pop_back();
  }
}

void BulletScene::takeOut(ColliderEntry& e) {
  if (e.inWorld) {
    world_->removeCollisionObject(e.object.get());
    e.inWorld = false;
  }
  setBody(e, nullptr);
  e.bodyDynamic = false;
  e.sweeps = false;
  e.bodyStamp = ~0u;
  e.role = Role::Static;
  e.builtRevision = ~0u;  // rebuilt and put back by the next sync once wanted again
}

// ---- bodies coming and going ----

void BulletScene::bodyEnabled(Rigidbody& body) {
  BodyEntry* b = find(body);
  if (!b) {
    auto owned = std::make_unique<BodyEntry>();
    b = owned.get();
    b->rigidbody = &body;
    b->link.body = b;
    bodies_.push_back(std::move(owned));
    bodyIndex_.emplace(&body, b);
  }
  if (b->wanted) return;
  b->wanted = true;
  b->partsDirty = true;
  bodiesByObject_[&body.gameObject()].push_back(b);
  ++bodiesStamp_;
}

void BulletScene::bodyDisabled(Rigidbody& body) {
  BodyEntry* b = find(body);
  if (!b || !b->wanted) return;
  b->wanted = false;
  auto it = bodiesByObject_.find(&body.gameObject());
  if (it != bodiesByObject_.end()) {
    std::erase(it->second, b);
    if (it->second.empty()) bodiesByObject_.erase(it);
  }
  removeBody(*b);
  detachColliders(*b);
  ++bodiesStamp_;
}

void BulletScene::bodyChanged(Rigidbody& body) {
  BodyEntry* b = find(body);
  if (!b || !b->wanted) return;
  b->partsDirty = true;
  ++bodiesStamp_;  // its colliders may change role
}

void BulletScene::bodyGone(Rigidbody& body) {
  BodyEntry* b = find(body);
  if (!b) return;
  bodyDisabled(body);
  detachColliders(*b);
  if (b->compound) retiredCompounds_.push_back(std::move(b->compound));
  bodyIndex_.erase(&body);
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [b](const auto& p) { return p.get() == b; });
  if (it != bodies_.end()) {
    std::swap(*it, bodies_.back());
    bodies_.pop_back();
  }
}

void BulletScene::detachColliders(BodyEntry& b) {
  for (auto& e : colliders_) {
    if (e->body != &b) continue;
    if (e->inWorld) {
      world_->removeCollisionObject(e->object.get());
      e->inWorld = false;
    }
    e->body = nullptr;
    e->bodyDynamic = false;
    e->sweeps = false;
    e->bodyStamp = ~0u;
    e->builtRevision = ~0u;
  }
  b.parts.clear();
}

void BulletScene::removeBody(BodyEntry& b) {
  if (!b.inWorld) return;
  world_->removeRigidBody(b.body.get());
  b.inWorld = false;
  --dynamicBodiesInWorld_;
}

// ---- keeping Bullet where the Transforms are ----

void BulletScene::sync() {
  ++syncPass_;
  for (auto& e : colliders_)
    if (e->wanted) syncCollider(*e);
  for (auto& b : bodies_)
    if (b->wanted) syncBody(*b);
  retiredShapes_.clear();
  retiredCompounds_.clear();
}

BulletScene::ChainChange BulletScene::refreshChain(ColliderEntry& e) {
  ChainChange change = ChainChange::None;
  std::size_t i = 0;
  for (const GameObject* at = &e.collider->gameObject(); at; at = at->parent(), ++i) {
    const Transform& t = at->transform();
    if (i >= e.chain.size() || e.chain[i].object != at) {
      if (i >= e.chain.size()) e.chain.emplace_back();
      e.chain[i] = {at, t.localPosition(), t.localRotation(), t.localScale()};
      change = ChainChange::Reparented;
      continue;
    }
    auto& link = e.chain[i];
    if (link.position != t.localPosition() || link.rotation != t.localRotation() || link.scale != t.localScale()) {
      link.position = t.localPosition();
      link.rotation = t.localRotation();
      link.scale = t.localScale();
      if (change == ChainChange::None) change = ChainChange::Moved;
    }
  }
  if (i != e.chain.size()) {
    e.chain.resize(i);
    change = ChainChange::Reparented;
  }
  return change;
}

BulletScene::BodyEntry* BulletScene::findBody(const ColliderEntry& e) const {
  for (const GameObject* at = &e.collider->gameObject(); at; at = at->parent()) {
    auto it = bodiesByObject_.find(at);
    if (it != bodiesByObject_.end() && !it->second.empty()) return it->second.front();
  }
  return nullptr;
}

void BulletScene::setBody(ColliderEntry& e, BodyEntry* body) {
  if (e.body == body) return;
  if (e.body) {
    if (e.role == Role::Part) e.body->partsDirty = true;
    std::erase(e.body->parts, &e);
  }
  e.body = body;
  if (body) body->partsDirty = true;
}

BulletScene::Role BulletScene::roleOf(const ColliderEntry& e) const {
  if (e.collider->isTrigger()) return Role::Trigger;
  if (!e.body) return Role::Static;
  return e.bodyDynamic ? Role::Part : Role::Kinematic;
}

const BulletScene::WorldPose& BulletScene::worldPose(const ColliderEntry& e) {
  // The colliders of one object come one after another: its pose is worked out once a sync.
  const GameObject* object = &e.collider->gameObject();
  if (pose_.object == object && pose_.pass == syncPass_) return pose_;
  // Root first, with the very operations of Transform's world pose, so the result is the same.
  const auto& chain = e.chain;
  for (std::size_t k = chain.size(); k-- > 0;) {
    const ColliderEntry::ChainLink& l = chain[k];
    const Mat4 local = glm::translate(Mat4(1.0f), l.position) * glm::mat4_cast(l.rotation) *
                       glm::scale(Mat4(1.0f), l.scale);
    if (k + 1 == chain.size()) {
      pose_.toWorld = local;
      pose_.rotation = l.rotation;
      pose_.scale = l.scale;
    } else {
      pose_.toWorld = pose_.toWorld * local;
      pose_.rotation = glm::normalize(pose_.rotation * l.rotation);
      pose_.scale = pose_.scale * l.scale;
    }
  }
  pose_.object = object;
  pose_.pass = syncPass_;
  return pose_;
}

void BulletScene::place(ColliderEntry& e, const WorldPose& world) {
  const Vec3 origin = Vec3(world.toWorld * Vec4(e.collider->center(), 1.0f));
  e.pose = btTransform(bt(world.rotation), bt(origin));
}

bool BulletScene::rebuildShape(ColliderEntry& e, const WorldPose& world) {
  const Vec3 scale = glm::abs(world.scale);
  if (e.shape && e.builtRevision == e.collider->revision_ && glm::all(glm::lessThan(glm::abs(scale - e.builtScale), Vec3(1e-6f))))
    return false;
  if (e.shape) retiredShapes_.push_back(std::move(e.shape));
  const ColliderShape s = e.collider->shape();
  const int axis = std::clamp(s.axis, 0, 2);
  const float across = axis == 0 ? std::max(scale.y, scale.z) : axis == 1 ? std::max(scale.x, scale.z)
                                                                          : std::max(scale.x, scale.y);
  switch (s.kind) {
    case ColliderShape::Kind::Sphere: {
      const float r = std::max(std::abs(s.radius) * largest(scale), kMinSize);
      e.shape = std::make_unique<btSphereShape>(r);
      e.thickness = 2.0f * r;
      break;
    }
    case ColliderShape::Kind::Box: {
      const Vec3 half = glm::max(glm::abs(s.halfExtents) * scale, Vec3(kMinSize));
      e.shape = std::make_unique<btBoxShape>(bt(half));
      e.thickness = 2.0f * smallest(half);
      break;
    }
    case ColliderShape::Kind::Capsule: {
      const float r = std::max(std::abs(s.radius) * across, kMinSize);
      const float straight = std::max(std::abs(s.height) * scale[axis] - 2.0f * r, 0.0f);
      if (axis == 0)
        e.shape = std::make_unique<btCapsuleShapeX>(r, straight);
      else if (axis == 1)
        e.shape = std::make_unique<btCapsuleShape>(r, straight);
      else
        e.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
      e.thickness = 2.0f * r;
      break;
    }
    case ColliderShape::Kind::Cylinder: {
      const float r = std::max(std::abs(s.radius) * across, kMinSize);
      const float halfHeight = std::max(std::abs(s.height) * scale[axis] * 0.5f, kMinSize);
      Vec3 half(r);
      half[axis] = halfHeight;
      if (axis == 0)
        e.shape = std::make_unique<btCylinderShapeX>(bt(half));
      else if (axis == 1)
        e.shape = std::make_unique<btCylinderShape>(bt(half));
      else
        e.shape = std::make_unique<btCylinderShapeZ>(bt(half));
      e.thickness = 2.0f * std::min(r, halfHeight);
      break;
    }
  }
  e.builtRevision = e.collider->revision_;
  e.builtScale = scale;
  return true;
}

void BulletScene::syncCollider(ColliderEntry& e) {
  const ChainChange change = refreshChain(e);
  bool bodyChanged = false;
  if (change == ChainChange::Reparented || e.bodyStamp != bodiesStamp_) {
    BodyEntry* body = findBody(e);
    bodyChanged = body != e.body;
    setBody(e, body);
    e.bodyStamp = bodiesStamp_;
    const BodyKind kind = body ? body->rigidbody->kind() : BodyKind::Kinematic;
    e.bodyDynamic = body && kind == BodyKind::Dynamic;
    e.sweeps = body && kind == BodyKind::Kinematic;
  }
  const Role role = roleOf(e);
  const bool roleChanged = role != e.role;
  const bool missing = !e.shape || e.builtRevision != e.collider->revision_ || (role != Role::Part && !e.inWorld);
  if (change == ChainChange::None && !roleChanged && !missing && !bodyChanged) return;

  const WorldPose& world = worldPose(e);
  place(e, world);
  e.placedStep = dispatcher_->stepsDone;
  listPlaced(e);
  const bool newShape = rebuildShape(e, world);
  if (role == Role::Part) {
    if (e.inWorld) {
      world_->removeCollisionObject(e.object.get());
      e.inWorld = false;
    }
    if (newShape || roleChanged || std::find(e.body->parts.begin(), e.body->parts.end(), &e) == e.body->parts.end())
      e.body->partsDirty = true;
    e.role = role;
    return;
  }
  if (e.role == Role::Part && e.body) e.body->partsDirty = true;
  // Bullet asks the pair filter only when a pair is made: a new body means new pairs.
  if (newShape || roleChanged || bodyChanged || !e.inWorld) {
    insert(e, role);
  } else {
    e.object->setWorldTransform(e.pose);
    world_->updateSingleAabb(e.object.get());
  }
  if (mayCross(e) && e.farStep != e.placedStep) {
    e.farStep = e.placedStep;
    farMovers_.push_back(&e);
  }
}

void BulletScene::listPlaced(ColliderEntry& e) {
  if (e.listedStep == dispatcher_->stepsDone) return;
  e.listedStep = dispatcher_->stepsDone;
  placed_.push_back(&e);
}

// A kinematic mover that moved further than its own thickness since the last step could have
// skipped a thin collider.
bool BulletScene::mayCross(const ColliderEntry& e) {
  return e.sweeps && e.inWorld && e.hasStepPose &&
         (e.pose.getOrigin() - e.stepPose.getOrigin()).length() > e.thickness;
}

void BulletScene::insert(ColliderEntry& e, Role role) {
  if (e.inWorld) world_->removeCollisionObject(e.object.get());
  if (!e.object) e.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *e.object;
  o.setCollisionShape(e.shape.get());
  o.setWorldTransform(e.pose);
  o.setUserPointer(&e.link);
  const bool moves = e.body != nullptr;
  int flags = moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (role == Role::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Movers never sleep: Bullet skips a pair when neither side is awake. Fixed colliders
  // sleep, so Bullet does not redo their bounds; a moved one is updated in sync().
  o.forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world_->addCollisionObject(&o);
  e.inWorld = true;
  e.role = role;
}

void BulletScene::syncBody(BodyEntry& b) {
  Rigidbody& rb = *b.rigidbody;
  if (rb.kind() != BodyKind::Dynamic) {
    removeBody(b);
    b.parts.clear();
    b.partsDirty = false;
    rb.velocitySet_ = false;
    return;
  }
  if (b.partsDirty || b.builtRevision != rb.revision_)
    rebuildBody(b);
  else if (b.inWorld)
    teleportIfMoved(b);
  if (b.inWorld && rb.velocitySet_) {
    b.body->setLinearVelocity(bt(rb.velocity_));
    b.body->setAngularVelocity(bt(rb.angularVelocity_));
    b.body->activate(true);
  }
  rb.velocitySet_ = false;
}

void BulletScene::rebuildBody(BodyEntry& b) {
  Rigidbody& rb = *b.rigidbody;
  removeBody(b);
  if (b.compound) retiredCompounds_.push_back(std::move(b.compound));
  b.partsDirty = false;
  b.builtRevision = rb.revision_;
  b.parts.clear();
  for (auto& e : colliders_)
    if (e->wanted && e->body == &b && e->role == Role::Part) b.parts.push_back(e.get());
  std::sort(b.parts.begin(), b.parts.end(), [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
  if (b.parts.empty()) return;  // nothing to collide with: not simulated

  const Transform& t = rb.transform();
  const btTransform bodyPose(bt(t.rotation()), bt(t.position()));
  const btTransform toBody = bodyPose.inverse();
  b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
  float thinnest = b.parts.front()->thickness;
  for (ColliderEntry* p : b.parts) {
    b.compound->addChildShape(toBody * p->pose, p->shape.get());
    thinnest = std::min(thinnest, p->thickness);
  }
  const btScalar mass = std::max(rb.mass(), 1e-3f);
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  b.compound->calculateLocalInertia(mass, inertia);
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.link);
  } else {
    b.body->setCollisionShape(b.compound.get());
    b.body->setMassProps(mass, inertia);
  }
  btRigidBody& body = *b.body;
  body.setWorldTransform(bodyPose);
  body.setInterpolationWorldTransform(bodyPose);
  body.setDamping(std::clamp(rb.def().linearDamping, 0.0f, 1.0f), std::clamp(rb.def().angularDamping, 0.0f, 1.0f));
  body.setFriction(rb.def().friction);
  body.setRestitution(rb.def().bounciness);
  // Swept-sphere steps keep small, fast pieces from passing through the floor.
  body.setCcdMotionThreshold(thinnest * 0.5f);
  body.setCcdSweptSphereRadius(thinnest * 0.4f);
  if (rb.useGravity())
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  world_->addRigidBody(&body);
  if (!rb.useGravity()) body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
  body.setLinearVelocity(bt(rb.velocity_));
  body.setAngularVelocity(bt(rb.angularVelocity_));
  body.activate(true);
  b.inWorld = true;
  ++dynamicBodiesInWorld_;
  b.writtenPosition = t.position();
  b.writtenRotation = t.rotation();
}

void BulletScene::teleportIfMoved(BodyEntry& b) {
  const Transform& t = b.rigidbody->transform();
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  if (p == b.writtenPosition && q == b.writtenRotation) return;
  const btTransform pose(bt(q), bt(p));
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.body->activate(true);
  world_->updateSingleAabb(b.body.get());
  b.writtenPosition = p;
  b.writtenRotation = q;
}

void BulletScene::step(float seconds) {
  // Pairs the solver does not push apart get fresh points every step, so a contact ends
  // the step the shapes part. Pairs Bullet will not look at (both asleep) keep theirs.
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    if (!a->isActive() && !b->isActive()) continue;
    if (stillPair(a, b, dispatcher_->stepsDone)) continue;  // not looked at again: theirs stand
    const bool solved = a->hasContactResponse() && b->hasContactResponse() &&
                        (!a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject());
    if (!solved) m->clearManifold();
  }
  if (dynamicBodiesInWorld_ == 0) {
    world_->performDiscreteCollisionDetection();
    ++dispatcher_->stepsDone;
    return;
  }
  world_->stepSimulation(seconds, 0);  // one step of exactly `seconds`: contacts, then motion
  ++dispatcher_->stepsDone;
  for (auto& b : bodies_) {
    if (!b->inWorld) continue;
    Rigidbody& rb = *b->rigidbody;
    btRigidBody& body = *b->body;
    rb.sleeping_ = !body.isActive();
    rb.velocity_ = vec(body.getLinearVelocity());
    rb.angularVelocity_ = vec(body.getAngularVelocity());
    if (rb.sleeping_) continue;
    Transform& t = rb.transform();
    t.setPosition(vec(body.getWorldTransform().getOrigin()));
    t.setRotation(quat(body.getWorldTransform().getRotation()));
    b->writtenPosition = t.position();
    b->writtenRotation = t.rotation();
  }
}

// ---- contacts ----

const BulletScene::Link* BulletScene::linkOf(const btCollisionObject* object) {
  return object ? static_cast<const Link*>(object->getUserPointer()) : nullptr;
}

BulletScene::ColliderEntry* BulletScene::resolve(const btCollisionObject* object, int childIndex) const {
  const Link* link = linkOf(object);
  if (!link) return nullptr;
  if (link->collider) return link->collider;
  const auto& parts = link->body->parts;
  if (parts.empty()) return nullptr;
  return childIndex >= 0 && childIndex < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(childIndex)]
                                                                         : parts.front();
}

// Two colliders of their own (no dynamic body) that neither moved nor changed since the last
// step: their contact points from then still hold.
bool BulletScene::stillPair(const btCollisionObject* a, const btCollisionObject* b, std::uint64_t stepsDone) {
  const Link* x = linkOf(a);
  const Link* y = linkOf(b);
  return x && y && x->collider && y->collider && x->collider->placedStep < stepsDone &&
         y->collider->placedStep < stepsDone;
}

void BulletScene::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  // A pair with an algorithm has been tested before, with the poses its colliders still have.
  const auto& d = static_cast<const Dispatcher&>(dispatcher);
  if (pair.m_algorithm && stillPair(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                    static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject), d.stepsDone))
    return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool BulletScene::sameBody(const Link& a, const Link& b) {
  const BodyEntry* ba = a.body ? a.body : a.collider->body;
  const BodyEntry* bb = b.body ? b.body : b.collider->body;
  return ba && ba == bb;
}

ContactPair BulletScene::pairOf(const ColliderEntry& x, const ColliderEntry& y) {
  const ColliderEntry& lo = x.id < y.id ? x : y;
  const ColliderEntry& hi = x.id < y.id ? y : x;
  ContactPair p;
  p.idA = lo.id;
  p.idB = hi.id;
  p.a = lo.collider;
  p.b = hi.collider;
  p.trigger = lo.collider->isTrigger() || hi.collider->isTrigger();
  return p;
}

void BulletScene::gatherContacts(std::vector<ContactPair>& touching, std::vector<ContactPair>& crossed) {
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& point = m->getContactPoint(j);
      ColliderEntry* a = resolve(m->getBody0(), point.m_index0);
      ColliderEntry* b = resolve(m->getBody1(), point.m_index1);
      if (!a || !b || a == b || sameBody(a->link, b->link)) continue;
      const bool dynamic = a->role == Role::Part || b->role == Role::Part;
      if (point.getDistance() <= (dynamic ? kRestingDistance : kTouchDistance)) touching.push_back(pairOf(*a, *b));
    }
  }
  // Only a collider placed since the last step can have moved; each was looked at then.
  for (ColliderEntry* e : farMovers_) {
    if (!mayCross(*e)) continue;  // switched off or teleported since
    SweepCollector sweep(*this, *e, crossed);
    world_->convexSweepTest(e->shape.get(), e->stepPose, e->pose, sweep);
  }
  farMovers_.clear();
}

void BulletScene::forgetSweeps(const GameObject& object) {
  for (auto& e : colliders_)
    for (const GameObject* at = &e->collider->gameObject(); at; at = at->parent())
      if (at == &object) {
        e->hasStepPose = false;
        listPlaced(*e);  // the end of the step gives it its start again
        break;
      }
}

void BulletScene::endStep() {
  // Every other collider in the world has its start where it stands, from an earlier step.
  for (ColliderEntry* e : placed_) {
    if (!e->inWorld) continue;
    e->stepPose = e->pose;
    e->hasStepPose = true;
  }
  placed_.clear();
}

// ---- queries ----

std::optional<RaycastHit> BulletScene::raycast(const Vec3& from, const Vec3& direction, float maxDistance,
                                               LayerMask mask) {
  const btVector3 a = bt(from);
  const btVector3 z = bt(from + direction * maxDistance);
  RayCollector collect(*this, a, z, mask);
  world_->rayTest(a, z, collect);
  if (!collect.hasHit() || !collect.hit) return std::nullopt;
  RaycastHit hit;
  hit.collider = collect.hit->collider;
  hit.object = &hit.collider->gameObject();
  hit.point = vec(collect.m_hitPointWorld);
  const Vec3 n = vec(collect.m_hitNormalWorld);
  hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
  hit.distance = collect.m_closestHitFraction * maxDistance;
  return hit;
}

GameObject& BulletScene::reportObject(const Collider& collider) const {
  const ColliderEntry* e = find(collider);
  if (e && e->body) return e->body->rigidbody->gameObject();
  return collider.gameObject();
}

Vec3 BulletScene::gravity() const { return vec(world_->getGravity()); }

void BulletScene::setGravity(const Vec3& gravity) {
  world_->setGravity(bt(gravity));
  for (auto& b : bodies_)
    if (b->inWorld && !b->rigidbody->useGravity()) b->body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
}

int BulletScene::collisionObjectCount() const { return world_->getNumCollisionObjects(); }

}  // namespace sky
