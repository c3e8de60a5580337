/*
 * Runs a Box2D world in fixed steps and ties it to the engine's objects. Advance turns frame time
 * into steps; in each one transforms go into the bodies, Box2D simulates, poses come back, and the
 * contacts gathered by recorder_ go out as messages. Handlers are called before or after
 * b2World::Step, not within it, so the world is unlocked when they change bodies. Bodies and
 * colliders are held as raw pointers in two lists that the step loops walk, so nothing called from
 * those loops may register or remove one.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {

constexpr Vector2 kDefaultGravity{0.0f, -9.81f};
// Frame times summed in floating point land a hair below a whole step now and then.
constexpr double kStepTolerance = 1e-6;
// How far a ray of infinite distance reaches; far beyond any battle field.
constexpr float kLongestRay = 1.0e5f;

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The fixture's user data has to hold a Collider2D pointer exactly, because reinterpret_cast
// adjusts nothing for a derived type. A fixture without user data gives null, which Raycast skips.
Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Box2D stops at the nearest hit unless told to go on; every hit is wanted here.
class RayCollector final : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture = nullptr;
        b2Vec2 point{0.0f, 0.0f};
        b2Vec2 normal{0.0f, 0.0f};
        float fraction = 0.0f;
    };

    // Returning 1 leaves the ray at full length; returning `fraction` would clip it to this hit
    // and lose those behind it.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        return 1.0f;
    }

    std::vector<Hit> hits;
};

// Box2D's ray cast misses shapes that contain its start; those count as hits at distance 0.
class ContainsPoint final : public b2QueryCallback {
public:
    explicit ContainsPoint(b2Vec2 point) : point_(point) {}

    // The tree query reports fixtures whose boxes overlap the point, so the exact shape test
    // decides. Returning true keeps the query going.
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point_)) found.push_back(fixture);
        return true;
    }

    std::vector<b2Fixture*> found;

private:
    b2Vec2 point_;
};

}  // namespace

// The world keeps a raw pointer to the recorder. recorder_ is declared before world_, so it is
// built first and destroyed last.
PhysicsWorld::PhysicsWorld()
    : recorder_(std::make_unique<ContactRecorder>()),
      world_(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))) {
    world_->SetContactListener(recorder_.get());
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys every scene first; anything still registered must not reach back
    // into a world that is gone.
    for (Rigidbody2D* body : rigidbodies_) {
        body->world_ = nullptr;
        body->body_ = nullptr;
        body->registryIndex_ = -1;
    }
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->fixture_ = nullptr;
        collider->ownedBody_ = nullptr;
        collider->registryIndex_ = -1;
    }
}

void PhysicsWorld::Advance(float scaledDelta) {
    const float fixed = Time::fixedDeltaTime();
    // Written as negated comparisons so that NaN returns here as well, before it can reach
    // accumulated_.
    if (!(fixed > 0.0f) || !(scaledDelta > 0.0f)) return;
    accumulated_ += scaledDelta;
    int steps = 0;
    while (accumulated_ + kStepTolerance >= fixed) {
        // With a step of 0.02, a hitch of 1.5 seconds runs 50 steps and drops the remaining 0.5.
        if (steps == kMaxStepsPerAdvance) {
            accumulated_ = 0.0;
            break;
        }
        // Taken off before the step, so the time counts as spent even when a handler throws out of
        // Step.
        accumulated_ -= fixed;
        Step(fixed);
        ++steps;
    }
    // A step let through by the tolerance can leave a tiny negative remainder, which is cleared
    // here.
    accumulated_ = std::max(accumulated_, 0.0);
}

// The order matters. Handlers of old contacts may move objects, so they run before the transforms
// are pushed; poses are pulled before the new contacts go out, so handlers see where the bodies
// ended up.
void PhysicsWorld::Step(float dt) {
    DeliverPending();
    SyncTransforms();
    for (Rigidbody2D* body : rigidbodies_) body->BeginMove(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Counted before delivery, so handlers of this step's contacts already see it in stepCount().
    ++stepCount_;
    for (Rigidbody2D* body : rigidbodies_) body->EndMove();
    PullTransforms();
    DeliverPending();
}

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody2D* body : rigidbodies_) body->PushTransform(false);
    for (Collider2D* collider : colliders_) collider->SyncBeforeStep();
}

void PhysicsWorld::PullTransforms() {
    for (Rigidbody2D* body : rigidbodies_) body->PullTransform();
}

void PhysicsWorld::DeliverPending() {
    while (!recorder_->empty()) {
        // The batch is a local vector, so contacts that handlers cause are recorded elsewhere and
        // not added to the list being walked. The outer loop picks them up in another round.
        const std::vector<ContactRecorder::Event> batch = recorder_->Take();
        for (const auto& event : batch) {
            if (event.begin) Deliver(event);
        }
        for (const auto& event : batch) {
            if (!event.begin) Deliver(event);
        }
    }
}

void PhysicsWorld::Deliver(const ContactRecorder::Event& event) {
    DeliverSide(event, true);
    DeliverSide(event, false);
}

// Tells one side of the contact about the other. Both references are looked up anew for each side,
// so when a handler of side A destroys a collider, side B gets nothing.
void PhysicsWorld::DeliverSide(const ContactRecorder::Event& event, bool sideA) {
    const Ref<Collider2D>& selfRef = sideA ? event.a : event.b;
    const Ref<Collider2D>& otherRef = sideA ? event.b : event.a;
    Collider2D* self = selfRef.Get();
    Collider2D* other = otherRef.Get();
    if (!self || !other) return;

    // One list serves every delivery; a delivery started from inside a handler gets its own.
    std::vector<Ref<Component>> nested;
    const bool outer = !delivering_;
    std::vector<Ref<Component>>& receivers = outer ? receivers_ : nested;
    // Clears the shared list on every way out, including the early returns and a throwing handler.
    // A nested delivery leaves the list and the flag alone, since the outer one is still using
    // them.
    struct Done {
        PhysicsWorld& world;
        bool outer;
        ~Done() {
            if (!outer) return;
            world.receivers_.clear();
            world.delivering_ = false;
        }
    } done{*this, outer};
    delivering_ = true;
    GameObject* objects[2] = {&self->gameObject(), nullptr};
    // The second slot is filled only when the rigid body sits on another object; otherwise the
    // same components would get the message twice.
    if (Rigidbody2D* body = self->attachedRigidbody(); body && &body->gameObject() != objects[0]) {
        objects[1] = &body->gameObject();
    }
    const Component::PhysicsMessage message =
        event.trigger ? (event.begin ? Component::PhysicsMessage::TriggerEnter : Component::PhysicsMessage::TriggerExit)
                      : (event.begin ? Component::PhysicsMessage::CollisionEnter : Component::PhysicsMessage::CollisionExit);
    for (GameObject* object : objects) {
        if (!object || !object->activeInHierarchy() || object->isDestroying()) continue;
        // Receivers are collected before the first call because a handler may change the component
        // lists. The references let the loop below notice components that are gone by their turn.
        for (const auto& component : object->components()) {
            if (component->MayHandle(message)) receivers.emplace_back(component.get());
        }
    }
    if (receivers.empty()) return;

    Collision2D collision;
    if (!event.trigger) {
        collision.collider = otherRef;
        collision.otherCollider = selfRef;
        collision.rigidbody = Ref<Rigidbody2D>(other->attachedRigidbody());
        collision.gameObject = Ref<GameObject>(&other->gameObject());
        // The two sides get opposite normals: a recorded (1, 0) reaches side A as (-1, 0) and side
        // B as (1, 0).
        const Vector2 normal = sideA ? -event.normal : event.normal;
        for (int i = 0; i < event.pointCount; ++i) {
            collision.contacts.push_back({event.points[static_cast<size_t>(i)], normal});
        }
    }

    for (const auto& ref : receivers) {
        // Checked again before each call, since the previous handler may have destroyed the other
        // collider or switched off the receiver's object.
        Collider2D* otherNow = otherRef.Get();
        if (!otherNow) return;
        Component* component = ref.Get();
        if (!component) continue;
        const GameObject& owner = component->gameObject();
        if (!owner.activeInHierarchy() || owner.isDestroying()) continue;
        if (event.trigger) {
            if (event.begin) {
                component->OnTriggerEnter2D(*otherNow);
            } else {
                component->OnTriggerExit2D(*otherNow);
            }
        } else if (event.begin) {
            component->OnCollisionEnter2D(collision);
        } else {
            component->OnCollisionExit2D(collision);
        }
    }
}

Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    if (!IsFinite(gravity)) {
        throw std::invalid_argument(fmt::format("Physics2D.gravity: ({}, {}) is not finite", gravity.x, gravity.y));
    }
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
}

// Gathers colliders around the origin and along the ray, sorts them together and copies the first
// `maxHits`. `hits` is emptied first, so it holds no old results after a throw or an early return.
// A zero direction gives no hits, even from inside a collider.
int PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits,
                          int maxHits) {
    hits.clear();
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) {
        throw std::invalid_argument(fmt::format("Physics2D.Raycast: origin ({}, {}), direction ({}, {}) and distance {} "
                                                "must be numbers",
                                                origin.x, origin.y, direction.x, direction.y, distance));
    }
    const float length = direction.magnitude();
    if (maxHits <= 0 || !(length > 0.0f)) return 0;
    const Vector2 unit = direction / length;
    // A finite negative distance becomes 0, which leaves only the colliders that contain the
    // origin.
    const float reach = std::isinf(distance) ? kLongestRay : std::max(distance, 0.0f);

    struct Found {
        Collider2D* collider;
        b2Fixture* fixture;
        Vector2 point;
        Vector2 normal;
        float fraction;
    };
    std::vector<Found> found;

    const b2Vec2 start(origin.x, origin.y);
    ContainsPoint inside(start);
    b2AABB box;
    box.lowerBound = start;
    box.upperBound = start;
    world_->QueryAABB(&inside, box);
    for (b2Fixture* fixture : inside.found) {
        // There is no entry point for a ray that starts inside, so the normal points back against
        // the ray.
        if (Collider2D* c = ColliderOf(*fixture)) found.push_back({c, fixture, origin, -unit, 0.0f});
    }

    // Box2D asserts that a cast has some length, so a zero reach must not get to RayCast.
    if (reach > 0.0f) {
        RayCollector ray;
        world_->RayCast(&ray, start, b2Vec2(origin.x + unit.x * reach, origin.y + unit.y * reach));
        for (const auto& hit : ray.hits) {
            Collider2D* c = ColliderOf(*hit.fixture);
            // A fixture already in the list, such as one that contains the origin, is not added
            // again.
            const bool seen = std::any_of(found.begin(), found.end(), [&](const Found& f) { return f.fixture == hit.fixture; });
            if (c && !seen) found.push_back({c, hit.fixture, {hit.point.x, hit.point.y}, {hit.normal.x, hit.normal.y}, hit.fraction});
        }
    }

    // Box2D reports in tree order; equal fractions fall back to creation order to stay deterministic.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        if (x.fraction != y.fraction) return x.fraction < y.fraction;
        return x.collider->instanceId() < y.collider->instanceId();
    });
    const size_t count = std::min(found.size(), static_cast<size_t>(maxHits));
    hits.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Found& f = found[i];
        hits[i].collider = Ref<Collider2D>(f.collider);
        hits[i].point = f.point;
        hits[i].normal = f.normal;
        hits[i].fraction = f.fraction;
        // Box2D's fraction is relative to the cast length: 0.25 of a reach of 20 is a distance of
        // 5.
        hits[i].distance = f.fraction * reach;
    }
    return static_cast<int>(count);
}

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

int PhysicsWorld::contactCount() const { return world_->GetContactCount(); }

// Box2D locks the world during its step, when changing bodies or fixtures would corrupt the lists
// it is walking. `action` completes the message, as in "cannot destroy a body while".
void PhysicsWorld::RequireUnlocked(const char* action) const {
    if (world_->IsLocked()) {
        throw std::logic_error(fmt::format("Physics: cannot {} while the physics world is stepping", action));
    }
}

// The index stored in the body is its slot in rigidbodies_, with -1 for unregistered, so adding
// twice does nothing.
void PhysicsWorld::Add(Rigidbody2D& body) {
    if (body.registryIndex_ >= 0) return;
    body.registryIndex_ = static_cast<int>(rigidbodies_.size());
    rigidbodies_.push_back(&body);
}

// Moves the last entry into the freed slot instead of shifting the rest. Removing slot 0 of three
// puts the body from slot 2 there and sets its index to 0, so the list does not keep its order.
void PhysicsWorld::Remove(Rigidbody2D& body) {
    if (body.registryIndex_ < 0) return;
    const auto index = static_cast<size_t>(body.registryIndex_);
    rigidbodies_[index] = rigidbodies_.back();
    rigidbodies_[index]->registryIndex_ = static_cast<int>(index);
    rigidbodies_.pop_back();
    // Must come last: when this body was the final entry, the swap above has just written its old
    // index back.
    body.registryIndex_ = -1;
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.registryIndex_ >= 0) return;
    collider.registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
}

// Uses the same swap as for rigid bodies; a collider that is not registered is left alone.
void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.registryIndex_ < 0) return;
    const auto index = static_cast<size_t>(collider.registryIndex_);
    colliders_[index] = colliders_.back();
    colliders_[index]->registryIndex_ = static_cast<int>(index);
    colliders_.pop_back();
    collider.registryIndex_ = -1;
}

}  // namespace platform
