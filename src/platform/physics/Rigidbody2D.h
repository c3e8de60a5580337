#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

class b2Body;

namespace platform {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// "Dynamic", "Kinematic" or "Static" as templates write them; nothing for any other text.
std::optional<RigidbodyType2D> ParseRigidbodyType2D(std::string_view name);

// A Box2D body that moves its object. The colliders on this object and below it (down to the
// next rigid body) are its fixtures. The body is created on Awake, switched off while the
// component or its object is off, and destroyed with the component. Game bodies never sleep:
// a sleeping body that is moved through its transform would report no contacts.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    // Changing the type ends the body's contacts at once; they begin again at the next step.
    void SetBodyType(RigidbodyType2D type);
    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool value);
    // False keeps the body but takes it out of the simulation: no motion, no contacts.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    // Where the body is (as of the last step or transform push); the transform's position
    // before the body exists.
    Vector2 position() const;
    // Moves body and transform at once, without sweeping through what lies between.
    void SetPosition(Vector2 position);
    // Degrees about z.
    float rotation() const;
    // Moves the body to `target` during the next step by giving it the velocity that gets it
    // there; its own velocity is back afterwards. Meant for kinematic movers.
    void MovePosition(Vector2 target);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    // Colliders may need the body before this component's own Awake (they come first on the object).
    b2Body* EnsureBody();
    // Destroys the body; colliders that stay alive move to the next rigid body up or to a
    // static body of their own when `reattach`.
    void ReleaseBody(bool reattach);
    void AdoptColliders();
    void RefreshEnabled();
    bool ShouldSimulate() const;
    // Before a step: moves the body to its transform when that changed since the last sync.
    void PushTransform(bool force);
    // After a step: writes a moving body's pose into its transform.
    void PullTransform();
    void BeginMove(float dt);
    void EndMove();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    int registryIndex_ = -1;
    bool released_ = false;
    bool reportedBadTransform_ = false;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_{};
    float gravityScale_ = 1.0f;
    bool fixedRotation_ = false;
    bool simulated_ = true;

    std::optional<Vector2> moveTarget_;
    std::optional<Vector2> velocityBeforeMove_;

    // Transform pose at the last push or pull, and the body's pose then.
    Vector2 syncedPosition_{};
    float syncedRotation_ = 0.0f;
    Vector2 syncedBodyPosition_{};
    float syncedBodyAngle_ = 0.0f;
};

}  // namespace platform
