/*
 * Holds a body's settings and passes changes on to the physics world. Kind, mass and gravity go
 * through changed(), which reaches the world only after the first enable; velocities are just
 * stored with a flag.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/WorldServices.h"
#include "engine/physics/PhysicsWorld.h"

namespace sky {

Rigidbody::~Rigidbody() {
  if (physics_) physics_->bodyGone(*this);
}

void Rigidbody::changed() {
  ++revision_;
  if (physics_) physics_->bodyChanged(*this);
}

void Rigidbody::setKind(BodyKind kind) {
  if (def_.kind == kind) return;
  def_.kind = kind;
  changed();
}

void Rigidbody::setMass(float kg) {
  def_.mass = kg;
  changed();
}

void Rigidbody::setUseGravity(bool on) {
  if (def_.useGravity == on) return;
  def_.useGravity = on;
  changed();
}

void Rigidbody::setVelocity(const Vec3& v) {
  velocity_ = v;
  velocitySet_ = true;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  angularVelocity_ = w;
  velocitySet_ = true;
}

void Rigidbody::onEnable() {
  // Kept after a disable, so that later changes and the destructor still reach the world.
  physics_ = services().physics;
  physics_->bodyEnabled(*this);
}

void Rigidbody::onDisable() {
  if (physics_) physics_->bodyDisabled(*this);
}

}  // namespace sky
