/*
 * Turns walking orders into rigid-body velocities and lets OnUpdate decide when an order has been
 * fulfilled. An order sets flags, facing and velocity at once; physics then carries the unit,
 * while each battle step refreshes its depth, holds it inside the field and tests for arrival. A
 * target point takes precedence over a target height, and reaching a height turns the order into a
 * straight walk. Arcs leave this path: a tween writes the position directly while the body has no
 * velocity. Awake caches the components, and until then setting a velocity does nothing.
 */
#include "engine/components/Move.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/combat/DistanceXY.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/GeneratePoints.h"
#include "engine/combat/HasBody.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/world/BattleClock.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/Updater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace {

// Within 0.1 units in x and y counts as arrived.
constexpr float kArrivalDistanceSquared = 0.01f;
constexpr int kBezierSegments = 128;

}  // namespace

platform::Transform* Move::Effect() const { return effect_.Get(); }

void Move::SetEffect(platform::Ref<platform::Transform> effect) { effect_ = std::move(effect); }

void Move::Awake() {
    RequireComponents<Updater, platform::Rigidbody2D, HasBody>();
    CacheComponents();
    RequireComponent<Updater>().OnBegin([this] { Begin(); }).OnUpdate([this](float delta) { OnUpdate(delta); });
}

// Looks the components up again, so the handles are current each time the Updater begins, and
// cancels any velocity left on the body.
void Move::Begin() {
    CacheComponents();
    SetVelocity(0.0f, 0.0f);
}

void Move::CacheComponents() {
    platform::GameObject& object = gameObject();
    rigidbody_ = object.GetComponent<platform::Rigidbody2D>();
    faction_ = object.GetComponent<FactionComponent>();
    skeletalAnimation_ = object.GetComponent<SkeletalAnimation>();
    body_ = object.GetComponent<HasBody>();
}

void Move::OnUpdate(float /*delta*/) {
    platform::Transform& own = transform();
    if (isMoving_) {
        const platform::Vector3 p = own.localPosition();
        // Depth copies the height: a unit at y = -2 gets z = -2. Physics moves only x and y, so
        // this has to be repeated every step.
        own.SetLocalPosition({p.x, p.y, p.y});
        KeepOnTheField();
    }
    if (isMoveToDestination_) {
        if (DistanceXY::DistancePower2(own.localPosition(), destinationPosition_) <= kArrivalDistanceSquared) {
            // Cleared before the callback runs, because a new MoveToDestination inside it sets the
            // flag again; clearing it afterwards would cancel that order.
            isMoveToDestination_ = false;
            // A copy: the callback usually gives the next order, which replaces the callback.
            if (Callback callback = destinationCallback_) callback();
        }
    } else if (isMoveToY_) {
        const float y = own.localPosition().y;
        // The test depends on the direction because a step can overshoot the height. MoveForward
        // and MoveBackward then clear isMoveToY_, so the turn into a straight walk happens once,
        // with a newly drawn speed.
        if ((isMoveUp_ && y >= destinateY_) || (!isMoveUp_ && y <= destinateY_)) {
            if (isForward_) {
                MoveForward();
            } else {
                MoveBackward();
            }
        }
    }
}

void Move::KeepOnTheField() {
    // Nothing on the field is worth walking past the far side of either base area: a unit sent
    // further (a miner with no mine left, a defender chasing one) stops at the edge instead of
    // leaving the battle for good.
    IEntityManager* world = EntityManager();
    const platform::Transform* left = world ? world->LeftBasePoint() : nullptr;
    const platform::Transform* right = world ? world->RightBasePoint() : nullptr;
    platform::Rigidbody2D* rigidbody = rigidbody_.Get();
    // Without both base points or a body there are no limits to apply, and the unit walks freely.
    if (!left || !right || !rigidbody) return;
    const float minX = left->localPosition().x - kFieldMargin;
    const float maxX = right->localPosition().x + kFieldMargin;
    platform::Transform& own = transform();
    const platform::Vector3 p = own.localPosition();
    const platform::Vector2 v = rigidbody->velocity();
    // Only outward movement is stopped, so a unit at or past the edge can still walk back in. With
    // the left base at x = -10 the limit is -16: a unit at -16.2 moving left is put back to -16
    // and loses its x velocity. The y velocity stays, so a diagonal walk can still reach its
    // height, and the order itself remains in force.
    if ((p.x <= minX && v.x < 0.0f) || (p.x >= maxX && v.x > 0.0f)) {
        rigidbody->SetVelocity({0.0f, v.y});
        own.SetLocalPosition({p.x < minX ? minX : (p.x > maxX ? maxX : p.x), p.y, p.z});
    }
}

// With a skill factor of 1, Speed 1 gives 0.9 to 1.35 and Speed 2 gives 1.4 to 2.1. Each call
// draws anew, so call it once per order and reuse the result for both axes.
float Move::GetRandomSpeed() {
    const float r = platform::Random::Range(1.0f, 1.5f);
    const float f = platform::Mathf::Approximately(speed_, 1.0f) ? 0.9f : 0.7f;
    return skillSpeed_ * f * r * speed_;
}

bool Move::IsStanding() const {
    const platform::Rigidbody2D* rigidbody = rigidbody_.Get();
    if (!rigidbody) return true;
    const platform::Vector2 v = rigidbody->velocity();
    // Compares squares to avoid a root: anything slower than 0.00001 units per second counts as
    // standing.
    return v.x * v.x + v.y * v.y < 1e-10f;
}

void Move::StopMoving() {
    isMoveToDestination_ = false;
    isMoving_ = false;
    SetVelocity(0.0f, 0.0f);
}

// Reads the facing back from the x scale that SetFacing wrote, 1 or -1. Without a visual body the
// answer is false, so JumpToSlash then lunges towards -x.
bool Move::IsFaceToForward() const {
    const HasBody* holder = body_.Get();
    const platform::Transform* body = holder ? holder->Body() : nullptr;
    return body && platform::Mathf::Approximately(body->localScale().x, 1.0f);
}

void Move::FaceToForward() { SetFacing(1.0f, 0.0f); }

void Move::FaceToBackward() { SetFacing(-1.0f, 180.0f); }

void Move::FaceToPoint(platform::Vector3 point) {
    // A point straight above or below counts as forward.
    if (point.x >= Position().x) {
        FaceToForward();
    } else {
        FaceToBackward();
    }
}

void Move::FaceToEnemy() {
    if (IsAlly()) {
        FaceToForward();
    } else {
        FaceToBackward();
    }
}

void Move::FaceToHome() {
    if (IsAlly()) {
        FaceToBackward();
    } else {
        FaceToForward();
    }
}

void Move::JumpToSlash() { SetVelocity(IsFaceToForward() ? 1.0f : -1.0f, 0.0f); }

void Move::MoveToEnemy() {
    isMoving_ = true;
    if (IsAlly()) {
        MoveForward();
    } else {
        MoveBackward();
    }
}

void Move::MoveBackHome() {
    isMoving_ = true;
    if (IsAlly()) {
        MoveBackward();
    } else {
        MoveForward();
    }
}

void Move::MoveToEnemy(float y) {
    isMoving_ = true;
    if (IsAlly()) {
        MoveForward(y);
    } else {
        MoveBackward(y);
    }
}

void Move::MoveBackHome(float y) {
    isMoving_ = true;
    if (IsAlly()) {
        MoveBackward(y);
    } else {
        MoveForward(y);
    }
}

void Move::MoveToDestination(platform::Vector3 position, Callback callback, float speedFactor) {
    // Replaces the callback of an earlier destination order, which then never runs. The new one is
    // called from OnUpdate, not from here, even if the unit already stands at the point.
    destinationCallback_ = std::move(callback);
    destinationPosition_ = position;
    const platform::Vector3 own = Position();
    if (position.x >= own.x) {
        isForward_ = true;
        FaceToForward();
    } else {
        isForward_ = false;
        FaceToBackward();
    }
    isMoveToDestination_ = true;
    isMoving_ = true;
    // A height left over from an earlier order would otherwise be acted on once the destination is
    // reached.
    isMoveToY_ = false;
    // Depth takes part in the direction, so a point at another depth is approached more slowly.
    const platform::Vector3 d = (position - own).normalized();
    const float s = GetRandomSpeed() * speedFactor;
    SetVelocity(d.x * s, d.y * s);
}

void Move::MoveBezierToDestination(platform::Vector3 position, Callback callback, float speed) {
    if (!(speed > 0.0f)) {
        throw std::invalid_argument(fmt::format("Move on \"{}\": an arc needs a positive speed, not {}",
                                                gameObject().name(), speed));
    }
    // The body must be still and isMoving_ off, or physics and the depth update would overwrite
    // what the tween sets.
    StopMoving();
    const platform::Vector3 origin = Position();
    const float dist = std::sqrt(DistanceXY::DistancePower2(origin, position));
    // The control point lies halfway in x and a tenth of the distance above the higher end: from
    // (0, 0) to (10, 0) it is (5, 1).
    const platform::Vector3 control{origin.x + (position.x - origin.x) * 0.5f,
                                    std::max(origin.y, position.y) + dist / 10.0f, 0.0f};
    platform::Ref<platform::Object> link(this);
    BattleClock::Scaled(BattleClock::Tweens().To([] { return 0; },
            [this, origin, control, position](int step) {
                const GeneratePoints::BezierPoint point =
                    GeneratePoints::StepBezierPoint(step, origin, control, position, kBezierSegments);
                // The tween uses the bare this pointer, so the link below must end it together
                // with this component.
                MoveBezier(point.Position, point.Angle);
            },
            kBezierSegments, dist / (speed * 24.0f)))
        .SetEase(platform::Ease::InQuad)
        .SetLink(link)
        .OnComplete([link, callback = std::move(callback)] {
            // The wait is linked as well, so the callback is dropped if the component goes away
            // during it.
            BattleClock::DelayedCall(
                2.0f,
                [callback] {
                    if (callback) callback();
                },
                link);
        });
}

void Move::MoveForward() {
    FaceToForward();
    isMoveToY_ = false;
    isMoveToDestination_ = false;
    isForward_ = true;
    SetVelocity(GetRandomSpeed(), 0.0f);
}

void Move::MoveBackward() {
    FaceToBackward();
    isMoveToY_ = false;
    isMoveToDestination_ = false;
    isForward_ = false;
    SetVelocity(-GetRandomSpeed(), 0.0f);
}

// Both axes get the full drawn speed, which makes 45 degrees but a faster walk: a draw of 1 covers
// about 1.41 units per second. isForward_ tells OnUpdate which way to go on after the height is
// reached.
void Move::MoveForward(float y) {
    FaceToForward();
    SetMoveUp(y);
    isForward_ = true;
    isMoveToDestination_ = false;
    const float s = GetRandomSpeed();
    SetVelocity(s, isMoveUp_ ? s : -s);
}

void Move::MoveBackward(float y) {
    FaceToBackward();
    SetMoveUp(y);
    isForward_ = false;
    isMoveToDestination_ = false;
    const float s = GetRandomSpeed();
    SetVelocity(-s, isMoveUp_ ? s : -s);
}

void Move::SetMoveUp(float y) {
    isMoveToY_ = true;
    destinateY_ = y;
    // A unit already at the height counts as moving down, so the next OnUpdate finds it arrived
    // and sends it straight on.
    isMoveUp_ = Position().y < y;
}

void Move::MoveBezier(platform::Vector3 position, float angle) {
    platform::Transform& own = transform();
    own.SetLocalPosition(position);
    const platform::Vector3 euler = own.localEulerAngles();
    // Only the z rotation follows the arc, half a turn from the tangent: a tangent of 30 degrees
    // gives 210.
    own.SetLocalEulerAngles({euler.x, euler.y, angle + 180.0f});
}

// A unit without a faction counts as not allied, so its way to the enemy is towards -x.
bool Move::IsAlly() const {
    const FactionComponent* faction = faction_.Get();
    return faction && faction->Faction() == FactionType::Ally;
}

platform::Vector3 Move::Position() const { return transform().localPosition(); }

void Move::SetVelocity(float x, float y) {
    if (platform::Rigidbody2D* rigidbody = rigidbody_.Get()) rigidbody->SetVelocity({x, y});
}

// The body is mirrored by its x scale, which also resets its y and z scale to 1, while the effect
// is turned about the y axis. Either may be absent.
void Move::SetFacing(float scaleX, float effectYaw) {
    if (HasBody* holder = body_.Get()) {
        if (platform::Transform* body = holder->Body()) body->SetLocalScale({scaleX, 1.0f, 1.0f});
    }
    if (platform::Transform* effect = effect_.Get()) effect->SetLocalEulerAngles({0.0f, effectYaw, 0.0f});
}

}  // namespace engine
