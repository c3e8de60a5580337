#include "platform/physics/PhysicsWorld.h"

namespace platform {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Advance(float scaledDelta) { accumulated_ += scaledDelta; }

}  // namespace platform
