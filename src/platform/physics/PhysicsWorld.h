#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;

namespace platform {

class Collider2D;
class Rigidbody2D;

// The Box2D world of the engine. Runs fixed steps on the scaled clock, keeps bodies and
// transforms in sync both ways and delivers contact messages after each step.
class PhysicsWorld final {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    // A long hitch runs at most this many steps in one frame; the rest of the time is dropped
    // so that a slow frame cannot make the next one slower still.
    static constexpr int kMaxStepsPerAdvance = 50;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Runs as many fixed steps (Time::fixedDeltaTime) as `scaledDelta` seconds, accumulated
    // over frames, allow. Around each step: contacts that ended since the last step are
    // delivered, moved transforms are pushed into their bodies, then the step runs, moving
    // bodies write their transforms, and the step's contacts are delivered (enters, then exits).
    // A message goes to every component, enabled or not, of the collider's object and of its
    // rigid body's object, on both sides, while that object is active; a contact whose collider
    // was destroyed before delivery is dropped. Handlers may create, switch off and destroy bodies.
    void Advance(float scaledDelta);

    // World units per second squared; (0, -9.81) until changed.
    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // Pushes transforms that changed since the last step into their bodies now, for ray casts
    // that must see them before the next step.
    void SyncTransforms();

    // Colliders along the ray, nearest first, at most `maxHits`; `hits` is resized to the count.
    // A collider that contains the origin is hit at distance 0. Triggers are hit too.
    int Raycast(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits, int maxHits);

    long long stepCount() const { return stepCount_; }
    int bodyCount() const;
    // Fixture pairs whose boxes overlap, touching or not.
    int contactCount() const;

    // Only the physics components create, change or destroy bodies and fixtures, and never
    // while the world is locked (inside a step or a Box2D callback): this throws then.
    b2World& box2d() { return *world_; }
    void RequireUnlocked(const char* action) const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    void Step(float dt);
    void PullTransforms();
    // Delivers everything recorded so far; contacts that handlers end on the way (by switching
    // off or destroying bodies) are delivered in further rounds.
    void DeliverPending();
    void Deliver(const ContactRecorder::Event& event);
    void DeliverSide(const ContactRecorder::Event& event, bool sideA);

    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> rigidbodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Ref<Component>> receivers_;
    bool delivering_ = false;
    double accumulated_ = 0.0;
    long long stepCount_ = 0;
};

}  // namespace platform
