// Makes an object a body that reports contacts. Kinematic bodies are moved by
// tweens and code and the physics world follows their Transforms; dynamic
// bodies fall under gravity and the physics world moves their Transforms.
// Every collider on the object and below it (down to another body) belongs to it.
// A dynamic body is one rigid piece: its colliders keep the places they had when
// it was built (a collider added, removed or resized rebuilds it); without any
// collider it is not simulated. Setting its Transform by code moves it there.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace sky {

class PhysicsWorld;

enum class BodyKind {
  Kinematic,  // follows its Transform; touches everything, pushes nothing
  Dynamic,    // simulated: gravity, contacts, tumbling
};

struct RigidbodyDef {
  BodyKind kind = BodyKind::Dynamic;
  float mass = 1.0f;             // kg, dynamic bodies only
  bool useGravity = true;
  float linearDamping = 0.0f;    // fraction of the velocity lost per second
  float angularDamping = 0.05f;  // fraction of the spin lost per second
  float friction = 0.6f;
  float bounciness = 0.0f;       // 0 no bounce, 1 keeps all speed
};

class Rigidbody : public Component {
 public:
  explicit Rigidbody(const RigidbodyDef& def = {}) : def_(def) {}
  ~Rigidbody() override;

  const RigidbodyDef& def() const { return def_; }
  BodyKind kind() const { return def_.kind; }
  void setKind(BodyKind kind);
  bool isKinematic() const { return def_.kind == BodyKind::Kinematic; }
  void setKinematic(bool kinematic) { setKind(kinematic ? BodyKind::Kinematic : BodyKind::Dynamic); }
  float mass() const { return def_.mass; }
  void setMass(float kg);
  bool useGravity() const { return def_.useGravity; }
  void setUseGravity(bool on);

  // Dynamic bodies: world units per second, and radians per second about world axes.
  Vec3 velocity() const { return velocity_; }
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(const Vec3& w);
  // A dynamic body that has come to rest and is no longer simulated until touched.
  bool isSleeping() const { return sleeping_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class BulletScene;
  void changed();
  RigidbodyDef def_;
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  bool velocitySet_ = false;  // set by code since the last physics step
  bool sleeping_ = false;
  std::uint32_t revision_ = 0;       // bumped by every change of kind, mass or gravity
  PhysicsWorld* physics_ = nullptr;  // the world it is registered with, from its first enable
};

}  // namespace sky
