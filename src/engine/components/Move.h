#pragma once

#include <functional>

#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Rigidbody2D;
class Transform;
}  // namespace platform

namespace engine {

class FactionComponent;
class HasBody;
class SkeletalAnimation;

// Walks a battle entity by setting the velocity of its rigid body: straight along the field,
// diagonally to a height, or at a point with a callback on arrival. Forward is +x, from the
// Ally base towards the Enemy base. While a move order is in force the drawing depth follows
// the height, so lower units are drawn in front.
//
// Needs an Updater, a Rigidbody2D and a HasBody on its object when it is created, and stands
// still whenever its entity joins the world.
class Move final : public EntityComponent {
public:
    using Callback = std::function<void()>;

    // Field units per second.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Factor from the move-speed upgrade.
    float SkillSpeed() const { return skillSpeed_; }
    void SetSkillSpeed(float factor) { skillSpeed_ = factor; }

    // Turned with the facing; may be unset.
    platform::Transform* Effect() const;
    void SetEffect(platform::Ref<platform::Transform> effect);

    // A fresh speed for one order, so that units of one kind spread out along the field:
    // SkillSpeed x (0.9 when Speed is 1, else 0.7) x a draw from [1, 1.5] x Speed.
    float GetRandomSpeed();
    bool IsStanding() const;
    // Clears the move and destination orders and stands still; a pending target height stays.
    void StopMoving();

    bool IsFaceToForward() const;
    void FaceToForward();
    void FaceToBackward();
    void FaceToPoint(platform::Vector3 point);
    void FaceToEnemy();
    void FaceToHome();
    // The swordsman's lunge: one unit per second the way it faces; changes no order.
    void JumpToSlash();

    void MoveToEnemy();
    void MoveBackHome();
    // Diagonally at 45 degrees until height `y`, then straight on.
    void MoveToEnemy(float y);
    void MoveBackHome(float y);
    // Straight at `position`; `callback` runs once when within 0.1 units in x and y. Arrival
    // keeps the velocity: the callback stops or redirects the unit.
    void MoveToDestination(platform::Vector3 position, Callback callback, float speedFactor);
    // Along an arc through the engine's tweens (frame time, not battle steps) at `speed` > 0;
    // `callback` runs 2 s after the arc ends.
    void MoveBezierToDestination(platform::Vector3 position, Callback callback, float speed);

    void Awake() override;

    // How far past a base point a unit may walk: to the outer edge of the area behind the base.
    static constexpr float kFieldMargin = 6.0f;

private:
    void Begin();
    void CacheComponents();
    void OnUpdate(float delta);
    void KeepOnTheField();

    void MoveForward();
    void MoveBackward();
    void MoveForward(float y);
    void MoveBackward(float y);
    void SetMoveUp(float y);
    // One point of an arc: the position and the tangent's angle in degrees.
    void MoveBezier(platform::Vector3 position, float angle);

    bool IsAlly() const;
    platform::Vector3 Position() const;
    void SetVelocity(float x, float y);
    void SetFacing(float scaleX, float effectYaw);

    platform::Ref<platform::Transform> effect_{};
    float speed_ = 1.0f;
    float skillSpeed_ = 1.0f;
    platform::Ref<FactionComponent> faction_{};
    platform::Ref<SkeletalAnimation> skeletalAnimation_{};
    platform::Ref<HasBody> body_{};
    platform::Ref<platform::Rigidbody2D> rigidbody_{};
    bool isForward_ = false;
    bool isMoving_ = false;
    bool isMoveToY_ = false;
    bool isMoveUp_ = false;
    float destinateY_ = 0.0f;
    platform::Vector3 destinationPosition_{};
    bool isMoveToDestination_ = false;
    Callback destinationCallback_;
};

}  // namespace engine
