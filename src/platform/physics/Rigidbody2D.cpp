/*
 * Keeps a Box2D body and its object's transform in agreement, using a stored pose of each side
 * from the last sync to tell which one changed. Around a step, PushTransform carries transform
 * changes into the body and PullTransform carries body motion back; BeginMove and EndMove bracket
 * the step with a temporary velocity. The body exists between EnsureBody and ReleaseBody; outside
 * that span, setters only store values that EnsureBody later uses. Creating, destroying, enabling
 * or retyping the body needs an unlocked world.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

std::optional<RigidbodyType2D> ParseRigidbodyType2D(std::string_view name) {
    if (name == "Dynamic") return RigidbodyType2D::Dynamic;
    if (name == "Kinematic") return RigidbodyType2D::Kinematic;
    if (name == "Static") return RigidbodyType2D::Static;
    return std::nullopt;
}

Rigidbody2D::~Rigidbody2D() {
    // world_ stays set after OnDestroy, so this can run a second time with body_ null and then
    // only calls world_->Remove again.
    if (world_) ReleaseBody(false);
}

void Rigidbody2D::Awake() {
    // The body has to exist before colliders are attached to it; if a collider already asked for
    // it, EnsureBody returns that same body.
    EnsureBody();
    AdoptColliders();
}

void Rigidbody2D::OnEnable() { RefreshEnabled(); }

void Rigidbody2D::OnDisable() { RefreshEnabled(); }

void Rigidbody2D::OnDestroy() {
    // Set before the release, so that an EnsureBody call made while colliders are being reattached
    // returns null instead of creating a new body.
    released_ = true;
    ReleaseBody(true);
}

b2Body* Rigidbody2D::EnsureBody() {
    if (body_ || released_) return body_;
    if (!world_) world_ = &Engine::Current().physics();
    world_->RequireUnlocked("create a body");
    const Transform& t = transform();
    const Vector3 p = t.position();
    const float rotation = t.rotationZ();
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    // A coordinate or angle that is not finite is left out, and the body starts at Box2D's default
    // of zero for it.
    if (std::isfinite(p.x) && std::isfinite(p.y)) def.position.Set(p.x, p.y);
    if (std::isfinite(rotation)) def.angle = rotation * Mathf::Deg2Rad;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.allowSleep = false;
    def.awake = true;
    def.fixedRotation = fixedRotation_;
    def.gravityScale = gravityScale_;
    // While enableNotified() is still false the body is created disabled; RefreshEnabled, called
    // from OnEnable, switches it on later.
    def.enabled = ShouldSimulate();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    world_->Add(*this);
    // Records both poses as the starting point, so with a finite transform the first push and pull
    // find nothing to copy.
    syncedPosition_ = {p.x, p.y};
    syncedRotation_ = rotation;
    syncedBodyPosition_ = {body_->GetPosition().x, body_->GetPosition().y};
    syncedBodyAngle_ = body_->GetAngle();
    return body_;
}

void Rigidbody2D::ReleaseBody(bool reattach) {
    if (!world_) return;
    if (!body_) {
        world_->Remove(*this);
        return;
    }
    world_->RequireUnlocked("destroy a body");
    // Saved while the body still exists, because velocity() falls back to velocity_ once body_ is
    // null.
    velocity_ = {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
    // Collected before DestroyBody, which frees the fixtures and with them the list being walked
    // here.
    std::vector<Collider2D*> attached;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        attached.push_back(reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
    }
    if (reattach) {
        // Switched-off colliders have no fixture but still name this body as theirs.
        for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) {
            if (!collider->fixture_ && collider->rigidbody_.Get() == this) attached.push_back(collider);
        }
    }
    b2Body* body = body_;
    // Cleared before the body is destroyed, so that code reached from Box2D's end-contact
    // callbacks finds no body instead of one being torn down.
    body_ = nullptr;
    world_->Remove(*this);
    // Box2D reports the end of the body's contacts here; they are delivered after the next step.
    world_->box2d().DestroyBody(body);
    // The fixtures died with the body, so every collider drops its pointer before the first one is
    // attached elsewhere.
    for (Collider2D* collider : attached) collider->ForgetFixture();
    if (!reattach) return;
    for (Collider2D* collider : attached) {
        // Running colliders on living objects get a new home at once; the others only record which
        // rigid body they now belong to. `this` is passed as the body being left.
        if (collider->enableNotified() && !collider->gameObject().isDestroying()) {
            collider->Attach(this);
        } else {
            collider->rigidbody_ = Ref<Rigidbody2D>(collider->FindRigidbody(this));
        }
    }
}

void Rigidbody2D::AdoptColliders() {
    // A rigid body added under colliders that are already running takes them over.
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) {
        if (!collider->world_ || collider->rigidbody_.Get() == this) continue;
        // A collider whose own search finds another rigid body, such as one on a child object
        // between the two, stays with that body.
        if (collider->FindRigidbody(nullptr) != this) continue;
        if (collider->enableNotified()) {
            collider->Attach(nullptr);
        } else {
            collider->rigidbody_ = Ref<Rigidbody2D>(this);
        }
    }
}

bool Rigidbody2D::ShouldSimulate() const { return simulated_ && enableNotified() && !released_; }

void Rigidbody2D::RefreshEnabled() {
    if (!body_) return;
    const bool on = ShouldSimulate();
    if (on == body_->IsEnabled()) return;
    world_->RequireUnlocked(on ? "enable a body" : "disable a body");
    // A body switched back on starts where its transform is now (pooled objects are moved while off).
    if (on) PushTransform(true);
    body_->SetEnabled(on);
}

void Rigidbody2D::PushTransform(bool force) {
    if (!body_ || (!force && !body_->IsEnabled())) return;
    const Transform& t = transform();
    const Vector3 p = t.position();
    const Vector2 position{p.x, p.y};
    const float rotation = t.rotationZ();
    // Exact comparison works because the synced values are copies of what the transform itself
    // returned, not recomputed ones.
    const bool moved = position != syncedPosition_;
    const bool turned = rotation != syncedRotation_;
    if (!force && !moved && !turned) return;
    if (!IsFinite(position) || !std::isfinite(rotation)) {
        // Logged once per component. The synced pose is left alone, so a later finite pose is
        // still compared with the last good one.
        if (!reportedBadTransform_) {
            reportedBadTransform_ = true;
            Log::Error().error("Rigidbody2D on '{}': transform ({}, {}) rotation {} is not finite; body left where it was",
                               gameObject().name(), position.x, position.y, rotation);
        }
        return;
    }
    // Only what changed is pushed, so that a pose the body produced is never rounded back into it.
    const b2Vec2 bodyPosition = moved || force ? b2Vec2(position.x, position.y) : body_->GetPosition();
    // If only the position changed, the body keeps its exact angle; a transform turned to 90
    // degrees passes about 1.5708 radians.
    const float bodyAngle = turned || force ? rotation * Mathf::Deg2Rad : body_->GetAngle();
    body_->SetTransform(bodyPosition, bodyAngle);
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    // Storing the body's side too keeps the next PullTransform from mistaking this push for motion
    // made by the step.
    syncedBodyPosition_ = {bodyPosition.x, bodyPosition.y};
    syncedBodyAngle_ = bodyAngle;
}

void Rigidbody2D::PullTransform() {
    if (!body_ || !body_->IsEnabled() || bodyType_ == RigidbodyType2D::Static) return;
    const b2Vec2 bp = body_->GetPosition();
    const float angle = body_->GetAngle();
    // A body that did not move leaves its transform untouched, and position and rotation are
    // judged separately, so only the changed part is written.
    const bool moved = bp.x != syncedBodyPosition_.x || bp.y != syncedBodyPosition_.y;
    const bool turned = angle != syncedBodyAngle_;
    if (!moved && !turned) return;
    Transform& t = transform();
    if (moved) t.SetPosition({bp.x, bp.y, t.position().z});
    if (turned) {
        // Box2D only knows the angle about z, so the x and y angles are kept, as the z position is
        // above.
        Vector3 euler = t.eulerAngles();
        euler.z = angle * Mathf::Rad2Deg;
        t.SetEulerAngles(euler);
    }
    // Read back rather than reusing the body's values, since the transform may return slightly
    // different numbers after conversion; otherwise the next PushTransform would see a change and
    // push it into the body.
    const Vector3 now = t.position();
    syncedPosition_ = {now.x, now.y};
    syncedRotation_ = t.rotationZ();
    syncedBodyPosition_ = {bp.x, bp.y};
    syncedBodyAngle_ = angle;
}

void Rigidbody2D::BeginMove(float dt) {
    if (!moveTarget_) return;
    const Vector2 target = *moveTarget_;
    // Consumed before the checks, so a target set on a disabled or static body is dropped instead
    // of firing in some later step.
    moveTarget_.reset();
    if (!body_ || !body_->IsEnabled() || bodyType_ == RigidbodyType2D::Static) return;
    const b2Vec2 v = body_->GetLinearVelocity();
    velocityBeforeMove_ = Vector2{v.x, v.y};
    const b2Vec2 p = body_->GetPosition();
    // Distance over step time: from x = 1 to a target of 1.5 with dt = 0.02 gives 25 units per
    // second. dt must not be zero.
    body_->SetLinearVelocity(b2Vec2((target.x - p.x) / dt, (target.y - p.y) / dt));
}

void Rigidbody2D::EndMove() {
    // Empty unless BeginMove replaced the velocity. Restoring it also discards whatever the step
    // did to the temporary velocity.
    if (!velocityBeforeMove_) return;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocityBeforeMove_->x, velocityBeforeMove_->y));
    velocityBeforeMove_.reset();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    world_->RequireUnlocked("change a body's type");
    body_->SetType(ToBox2D(type));
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!IsFinite(velocity)) {
        throw std::invalid_argument(fmt::format("Rigidbody2D on '{}': velocity ({}, {}) is not finite",
                                                gameObject().name(), velocity.x, velocity.y));
    }
    // Kept even when a body exists; without one, EnsureBody starts the new body with this value.
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        throw std::invalid_argument(
            fmt::format("Rigidbody2D on '{}': gravityScale {} is not finite", gameObject().name(), scale));
    }
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetFixedRotation(bool value) {
    fixedRotation_ = value;
    if (body_) body_->SetFixedRotation(value);
}

void Rigidbody2D::SetSimulated(bool value) {
    if (simulated_ == value) return;
    simulated_ = value;
    RefreshEnabled();
}

Vector2 Rigidbody2D::position() const {
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    const Vector3 p = transform().position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!IsFinite(position)) {
        throw std::invalid_argument(fmt::format("Rigidbody2D on '{}': position ({}, {}) is not finite",
                                                gameObject().name(), position.x, position.y));
    }
    Transform& t = transform();
    t.SetPosition({position.x, position.y, t.position().z});
    if (!body_) return;
    body_->SetTransform(b2Vec2(position.x, position.y), body_->GetAngle());
    const Vector3 now = t.position();
    // Both positions are synced, so the next push does not repeat this move. syncedRotation_ is
    // untouched, so a pending rotation change is still picked up.
    syncedPosition_ = {now.x, now.y};
    syncedBodyPosition_ = position;
}

float Rigidbody2D::rotation() const {
    // Box2D's angle is not wrapped: a body at 7 radians reads about 401 degrees.
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().rotationZ();
}

void Rigidbody2D::MovePosition(Vector2 target) {
    if (!IsFinite(target)) {
        throw std::invalid_argument(fmt::format("Rigidbody2D on '{}': MovePosition target ({}, {}) is not finite",
                                                gameObject().name(), target.x, target.y));
    }
    // Only stored here; BeginMove uses it, and a later call before then replaces the target.
    moveTarget_ = target;
}

}  // namespace platform
