// Internal to engine/physics: the Bullet world behind PhysicsWorld. Each
// collider is one Bullet object (static, kinematic or trigger), except those of
// a dynamic body, which form that body's compound shape. sync() brings every
// Bullet object to its Transform. Bullet keeps the pairs whose bounds overlap;
// pairs it does not push apart get fresh contact points every step, so begin and
// end come at the exact step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

struct btBroadphasePair;
struct btCollisionAlgorithmCreateFunc;
struct btDispatcherInfo;
class btCollisionDispatcher;
class btCollisionObject;
class btCompoundShape;
class btConvexShape;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btCollisionObjectWrapper;

namespace sky {

class Collider;
class GameObject;
class Rigidbody;

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  void colliderEnabled(Collider& collider);
  void colliderDisabled(Collider& collider);
  void colliderGone(Collider& collider);
  void bodyEnabled(Rigidbody& body);
  void bodyDisabled(Rigidbody& body);
  void bodyChanged(Rigidbody& body);
  void bodyGone(Rigidbody& body);

  // Brings every Bullet object to where its Transform is now.
  void sync();
  // Finds this step's contacts and moves the dynamic bodies (and their Transforms), if any.
  void step(float seconds);
  // Appends the pairs touching in this step, and the pairs a fast kinematic mover crossed since the last.
  void gatherContacts(std::vector<ContactPair>& touching, std::vector<ContactPair>& crossed);
  // Remembers where every collider is, as the start of the next step's sweeps.
  void endStep();
  // The colliders of `object` and below it start the next step with no sweep behind them.
  void forgetSweeps(const GameObject& object);
  std::optional<RaycastHit> raycast(const Vec3& from, const Vec3& direction, float maxDistance, LayerMask mask);

  // The object a collision report names for `collider`: its body's object, else its own.
  GameObject& reportObject(const Collider& collider) const;
  Vec3 gravity() const;
  void setGravity(const Vec3& gravity);
  int collisionObjectCount() const;

 private:
  struct ColliderEntry;
  struct BodyEntry;
  struct Link;
  struct PairFilter;
  struct SweepCollector;
  struct RayCollector;
  struct Dispatcher;
  // The world matrix, rotation and scale of the object last placed in a sync.
  struct WorldPose {
    const GameObject* object = nullptr;
    std::uint64_t pass = 0;
    Mat4 toWorld{1.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
  };
  enum class Role;
  enum class ChainChange { None, Moved, Reparented };

  ColliderEntry* find(const Collider& collider) const;
  BodyEntry* find(const Rigidbody& body) const;
  void syncCollider(ColliderEntry& e);
  void syncBody(BodyEntry& b);
  ChainChange refreshChain(ColliderEntry& e);
  BodyEntry* findBody(const ColliderEntry& e) const;
  void setBody(ColliderEntry& e, BodyEntry* body);
  Role roleOf(const ColliderEntry& e) const;
  const WorldPose& worldPose(const ColliderEntry& e);
  void place(ColliderEntry& e, const WorldPose& world);
  void listPlaced(ColliderEntry& e);
  static bool mayCross(const ColliderEntry& e);
  bool rebuildShape(ColliderEntry& e, const WorldPose& world);
  void insert(ColliderEntry& e, Role role);
  void takeOut(ColliderEntry& e);
  void detachColliders(BodyEntry& b);
  void rebuildBody(BodyEntry& b);
  void removeBody(BodyEntry& b);
  void teleportIfMoved(BodyEntry& b);
  static const Link* linkOf(const btCollisionObject* object);
  ColliderEntry* resolve(const btCollisionObject* object, int childIndex) const;
  static bool sameBody(const Link& a, const Link& b);
  static bool stillPair(const btCollisionObject* a, const btCollisionObject* b, std::uint64_t stepsDone);
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  static ContactPair pairOf(const ColliderEntry& x, const ColliderEntry& y);

  // Outlive the Bullet world that calls them.
  std::unique_ptr<PairFilter> pairFilter_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::unordered_map<const Collider*, ColliderEntry*> colliderIndex_;
  // Colliders placed (or whose sweep was forgotten) since the last step, and of them the
  // kinematic movers that went further than their thickness: the ones whose way is swept.
  std::vector<ColliderEntry*> placed_;
  std::vector<ColliderEntry*> farMovers_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex_;
  // Enabled bodies by the object that carries them, for finding a collider's body.
  std::unordered_map<const GameObject*, std::vector<BodyEntry*>> bodiesByObject_;
  // Shapes that a compound may still point at until the next sync rebuilds it.
  std::vector<std::unique_ptr<btConvexShape>> retiredShapes_;
  std::vector<std::unique_ptr<btCompoundShape>> retiredCompounds_;
  std::uint32_t nextId_ = 1;
  std::uint32_t bodiesStamp_ = 0;  // bumped whenever a body appears, goes or changes kind
  int dynamicBodiesInWorld_ = 0;
  std::uint64_t syncPass_ = 0;  // counts syncs, so a placed object's pose is used within one only
  WorldPose pose_;
};

}  // namespace sky
