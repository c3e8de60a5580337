#pragma once

namespace platform {

// The Box2D world of the engine. Runs fixed steps on the scaled clock.
class PhysicsWorld final {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Runs as many fixed steps as `scaledDelta` (accumulated) allows, delivering contact
    // messages after each step.
    void Advance(float scaledDelta);

private:
    float accumulated_ = 0.0f;
};

}  // namespace platform
