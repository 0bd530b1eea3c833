/*
 * Defines a constructor that keeps nothing of its world, and the destructor.
 */
#include "platform/physics/PhysicsWorld.h"

namespace sky {

PhysicsWorld::PhysicsWorld(World&) {}
PhysicsWorld::~PhysicsWorld() = default;

}  // namespace sky
