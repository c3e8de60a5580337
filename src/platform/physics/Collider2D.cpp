/*
 * Keeps a component's Box2D polygon fixture in line with its transforms and settings. Awake
 * registers the collider with the physics world, and OnEnable attaches it to the nearest rigid
 * body above or to a static body it owns. From then on SyncBeforeStep moves the owned body and
 * reshapes the fixture when its shape key differs from the one last built. Changes to bodies and
 * fixtures mostly ask the world first whether it is unlocked, as Box2D forbids them during a step.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>
#include <stdexcept>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {

constexpr float kDensity = 1.0f;
constexpr float kFriction = 0.4f;

// Box2D keeps fixtures of one negative group index apart.
b2Filter FilterOf(int group) {
    b2Filter filter;
    // Group 5 becomes index -5; group 0 stays 0, which to Box2D means no group at all.
    filter.groupIndex = static_cast<int16>(-group);
    return filter;
}

// Compares corners exactly and in order, so the same polygon listed from another corner counts as
// different, which merely costs a reshape.
bool SameOutline(const b2PolygonShape& a, const b2PolygonShape& b) {
    if (a.m_count != b.m_count) return false;
    for (int i = 0; i < a.m_count; ++i) {
        if (a.m_vertices[i].x != b.m_vertices[i].x || a.m_vertices[i].y != b.m_vertices[i].y) return false;
    }
    return true;
}

}  // namespace

Collider2D::~Collider2D() {
    // No world means Awake has not run, so nothing was registered or built.
    if (!world_) return;
    DestroyOwnedBody();
    if (fixture_) DestroyFixture();
    world_->Remove(*this);
}

void Collider2D::Awake() {
    world_ = &Engine::Current().physics();
    world_->Add(*this);
    // Looked up already here so that attachedRigidbody() can answer before the first OnEnable; the
    // fixture itself waits for Attach.
    rigidbody_ = Ref<Rigidbody2D>(FindRigidbody(nullptr));
}

void Collider2D::OnEnable() { Attach(nullptr); }

void Collider2D::OnDisable() {
    // An owned body is switched off with its fixture still on it, ready for Attach to switch on
    // again. A fixture on a rigid body has to go, since that body may carry on with other
    // colliders.
    if (ownedBody_) {
        if (ownedBody_->IsEnabled()) {
            world_->RequireUnlocked("disable a body");
            ownedBody_->SetEnabled(false);
        }
    } else if (fixture_) {
        DestroyFixture();
    }
}

void Collider2D::OnDestroy() {
    DestroyOwnedBody();
    if (fixture_) DestroyFixture();
    world_->Remove(*this);
}

void Collider2D::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    RebuildFixture();
}

void Collider2D::SetOffset(Vector2 value) {
    // Checked before anything is stored, so a throw leaves the collider as it was.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw std::invalid_argument(fmt::format("Collider2D on '{}': offset ({}, {}) is not finite",
                                                gameObject().name(), value.x, value.y));
    }
    if (offset_ == value) return;
    offset_ = value;
    ReshapeFixture();
}

const Transform& Collider2D::bodyTransform() const {
    const Rigidbody2D* body = rigidbody_.Get();
    return body ? body->transform() : transform();
}

// Climbs from this object to just below the body, applying each object's scale, turn and position
// in that order, then the body's whole scale. With a body scaled by 2 and an unscaled child at (3,
// 0) turned 90 degrees, the local point (1, 0) becomes (0, 1), then (3, 1), then (6, 2).
Vector2 Collider2D::PointInBodyFrame(Vector2 local) const {
    const Transform* body = &bodyTransform();
    Vector2 v = local;
    for (const Transform* t = &transform(); t && t != body; t = t->parent()) {
        const Vector3 s = t->localScale();
        v = {v.x * s.x, v.y * s.y};
        if (const float degrees = t->localEulerAngles().z; degrees != 0.0f) {
            const float r = degrees * Mathf::Deg2Rad;
            const float c = std::cos(r);
            const float sn = std::sin(r);
            v = {v.x * c - v.y * sn, v.x * sn + v.y * c};
        }
        const Vector3 p = t->localPosition();
        v += Vector2{p.x, p.y};
    }
    const Vector3 s = body->lossyScale();
    return {v.x * s.x, v.y * s.y};
}

// Adds up the turns below the body, so it is 0 for a collider on the body's own object.
float Collider2D::AngleInBodyFrame() const {
    const Transform* body = &bodyTransform();
    float degrees = 0.0f;
    for (const Transform* t = &transform(); t && t != body; t = t->parent()) degrees += t->localEulerAngles().z;
    return degrees * Mathf::Deg2Rad;
}

// Searches this object first and then each parent. Passing a body as `excluded` finds the one its
// colliders would fall to without it.
Rigidbody2D* Collider2D::FindRigidbody(const Rigidbody2D* excluded) const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* body = dynamic_cast<Rigidbody2D*>(component.get());
            if (body && body != excluded && !body->released_) return body;
        }
    }
    return nullptr;
}

void Collider2D::Attach(const Rigidbody2D* excluded) {
    Rigidbody2D* rigidbody = FindRigidbody(excluded);
    if (rigidbody) {
        // The owned body goes first: that clears fixture_ if the fixture was on it, so the next
        // line destroys just a fixture left on a rigid body.
        DestroyOwnedBody();
        if (fixture_) DestroyFixture();
        rigidbody_ = Ref<Rigidbody2D>(rigidbody);
        if (b2Body* body = rigidbody->EnsureBody()) CreateFixture(*body);
        return;
    }
    // A fixture on a former rigid body cannot be moved to another body, so it is destroyed and
    // made anew below; one already on the owned body is kept.
    if (fixture_ && fixture_->GetBody() != ownedBody_) DestroyFixture();
    rigidbody_.Reset();
    if (!ownedBody_) {
        CreateOwnedBody();
    } else if (!ownedBody_->IsEnabled()) {
        world_->RequireUnlocked("enable a body");
        // Scenery switched back on starts where its transform is now.
        PushOwnedTransform(true);
        // Enabled after the move, so that Box2D enters the fixture in its broad phase at the new
        // place.
        ownedBody_->SetEnabled(true);
    }
    if (!fixture_) CreateFixture(*ownedBody_);
}

void Collider2D::SetCollisionGroup(int group) {
    // The upper limit keeps the negated group within the int16 that FilterOf casts to.
    if (group < 0 || group > 32767) {
        throw std::invalid_argument(fmt::format("Collider2D: collision group {} is outside 0..32767", group));
    }
    if (group == collisionGroup_) return;
    collisionGroup_ = group;
    // Without a fixture the stored group is enough, as CreateFixture reads it.
    if (!fixture_) return;
    world_->RequireUnlocked("change a collision group");
    fixture_->SetFilterData(FilterOf(group));
}

void Collider2D::CreateFixture(b2Body& body) {
    world_->RequireUnlocked("create a fixture");
    b2PolygonShape shape;
    DescribeShape(shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = kDensity;
    def.friction = kFriction;
    def.isSensor = isTrigger_;
    def.filter = FilterOf(collisionGroup_);
    // Leads from a Box2D fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body.CreateFixture(&def);
    builtShapeKey_ = CurrentShapeKey();
    checkedScaleWrites_ = 0;
}

// Scale is part of the key because a centred shape hides it: with offset (0, 0), going from scale
// 1 to 2 leaves centre and angle unchanged.
Collider2D::ShapeKey Collider2D::CurrentShapeKey() const {
    return {PointInBodyFrame(offset_), AngleInBodyFrame(), transform().lossyScale()};
}

// On its body's own object the key comes from the offset and the scales above it alone, so it is
// only worked out again after a scale or a parent has changed somewhere; below it, the positions
// and turns of the objects in between count too, and it is worked out at every step.
bool Collider2D::ShapeMayHaveChanged() {
    const std::uint64_t writes = Transform::scaleWrites();
    const bool onBodyObject = &transform() == &bodyTransform();
    if (onBodyObject && checkedScaleWrites_ != 0 && checkedScaleWrites_ == writes) return false;
    // The write count is not stored on a change; ReshapeFixture takes the new key and resets the
    // count to 0, so the next call compares once more.
    if (CurrentShapeKey() != builtShapeKey_) return true;
    checkedScaleWrites_ = writes;
    return false;
}

void Collider2D::DestroyFixture() {
    world_->RequireUnlocked("destroy a fixture");
    // Box2D reports the end of the fixture's contacts here; they are delivered after the next step.
    fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
}

void Collider2D::CreateOwnedBody() {
    world_->RequireUnlocked("create a body");
    const Transform& t = transform();
    const Vector3 p = t.position();
    const float rotation = t.rotationZ();
    b2BodyDef def;
    def.type = b2_staticBody;
    // A non-finite position or rotation is not handed to Box2D; the definition keeps its default
    // of 0 instead.
    if (std::isfinite(p.x) && std::isfinite(p.y)) def.position.Set(p.x, p.y);
    if (std::isfinite(rotation)) def.angle = rotation * Mathf::Deg2Rad;
    def.allowSleep = false;
    ownedBody_ = world_->box2d().CreateBody(&def);
    syncedPosition_ = {p.x, p.y};
    syncedRotation_ = rotation;
}

void Collider2D::DestroyOwnedBody() {
    if (!ownedBody_) return;
    world_->RequireUnlocked("destroy a body");
    // Box2D destroys a body's fixtures along with it, so the pointer is cleared here and must not
    // be passed to DestroyFixture afterwards.
    if (fixture_ && fixture_->GetBody() == ownedBody_) fixture_ = nullptr;
    world_->box2d().DestroyBody(ownedBody_);
    ownedBody_ = nullptr;
}

void Collider2D::ForgetFixture() {
    // With an owned body the fixture sits on that one and is still alive, so the pointer stays.
    if (!ownedBody_) fixture_ = nullptr;
    rigidbody_.Reset();
}

void Collider2D::PushOwnedTransform(bool force) {
    const Transform& t = transform();
    const Vector3 p = t.position();
    const Vector2 position{p.x, p.y};
    const float rotation = t.rotationZ();
    if (!force && position == syncedPosition_ && rotation == syncedRotation_) return;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(rotation)) {
        // Logged once per collider, as this can be reached at every step. The synced values stay
        // as they were, so a later finite transform is compared with where the body really is.
        if (!reportedBadTransform_) {
            reportedBadTransform_ = true;
            Log::Error().error("Collider2D on '{}': transform ({}, {}) rotation {} is not finite; body left where it was",
                               gameObject().name(), p.x, p.y, rotation);
        }
        return;
    }
    ownedBody_->SetTransform(b2Vec2(p.x, p.y), rotation * Mathf::Deg2Rad);
    syncedPosition_ = position;
    syncedRotation_ = rotation;
}

void Collider2D::SyncBeforeStep() {
    if (ownedBody_ && ownedBody_->IsEnabled()) PushOwnedTransform(false);
    if (!fixture_ || !ShapeMayHaveChanged()) return;
    // Reshaped in place rather than rebuilt: a unit that turns round keeps its contacts.
    ReshapeFixture();
}

void Collider2D::ReshapeFixture() {
    if (!fixture_) return;
    // Recorded before the outlines are compared, so a new key that yields the same outline is not
    // worked through again at each step.
    builtShapeKey_ = CurrentShapeKey();
    checkedScaleWrites_ = 0;
    b2PolygonShape shape;
    DescribeShape(shape);
    // The cast holds because CreateFixture makes nothing but polygon shapes.
    auto& current = *static_cast<b2PolygonShape*>(fixture_->GetShape());
    if (SameOutline(current, shape)) return;
    world_->RequireUnlocked("reshape a fixture");
    current = shape;
    b2Body* body = fixture_->GetBody();
    // Mass follows from density and area, so it must be worked out again for the new outline.
    body->ResetMassData();
    // Moves the broad-phase box to the new outline; overlaps are tested again at the next step.
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

void Collider2D::RebuildFixture() {
    if (!fixture_) return;
    // Read first, because DestroyFixture sets fixture_ to null.
    b2Body* body = fixture_->GetBody();
    DestroyFixture();
    CreateFixture(*body);
}

}  // namespace platform
