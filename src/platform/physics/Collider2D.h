#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class b2Body;
class b2Fixture;
class b2PolygonShape;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;

// Base of the 2D colliders. A collider is a fixture of the rigid body on its object or the
// nearest one above; with no rigid body anywhere above it gets a static body of its own.
// The fixture exists while the collider is enabled and its object active.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    // Rebuilds the fixture: its contacts end now and begin again at the next step.
    void SetIsTrigger(bool value);
    // Centre of the shape in the object's local space.
    Vector2 offset() const { return offset_; }
    // Reshapes the fixture in place: contacts that still overlap go on, the others end and
    // new ones begin at the next step. Throws on a non-finite value.
    void SetOffset(Vector2 value);

    // Colliders that share a group other than 0 never touch: no contact between them is made
    // or reported. Changing it ends the contacts it now rules out after the next step; a
    // group outside 0..32767 throws.
    int collisionGroup() const { return collisionGroup_; }
    void SetCollisionGroup(int group);

    // World-space box around the collider, from its transform: current even between steps.
    virtual Rect bounds() const = 0;
    // Null for scenery (a collider with no rigid body above it).
    Rigidbody2D* attachedRigidbody() const { return rigidbody_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Writes the outline into `shape`, in the frame of the body this collider belongs to.
    virtual void DescribeShape(b2PolygonShape& shape) const = 0;
    // A point of this object's local space in the body's frame (the body's position and
    // rotation taken out, scales kept), from local transforms only so that it stays exactly
    // the same while the body moves.
    Vector2 PointInBodyFrame(Vector2 local) const;
    // This object's rotation relative to the body, radians.
    float AngleInBodyFrame() const;
    // For the shape's fields: reshapes the fixture when there is one, keeping its contacts
    // (a beam that grows or shrinks over a unit standing in it touches that unit once).
    void ReshapeFixture();
    // Destroys and recreates the fixture when there is one: its contacts end and begin again.
    void RebuildFixture();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    // What the transforms contribute to the outline; the shape is only rebuilt when it changes.
    struct ShapeKey {
        Vector2 centre{};
        float angle = 0.0f;
        Vector3 scale{};
        bool operator==(const ShapeKey&) const = default;
    };
    ShapeKey CurrentShapeKey() const;
    // Whether the key may differ from the one the fixture was built with.
    bool ShapeMayHaveChanged();

    const Transform& bodyTransform() const;
    // Nearest rigid body on this object or above that is not `excluded` nor being destroyed.
    Rigidbody2D* FindRigidbody(const Rigidbody2D* excluded) const;
    // Puts the fixture on the right body (rigid body above, or a static body of its own).
    void Attach(const Rigidbody2D* excluded);
    void CreateFixture(b2Body& body);
    void DestroyFixture();
    void CreateOwnedBody();
    void DestroyOwnedBody();
    // Before a step: follows scale and hierarchy changes by reshaping the fixture in place,
    // which keeps its contacts; moves a static body of its own to the transform.
    void SyncBeforeStep();
    void PushOwnedTransform(bool force);
    // Called by a rigid body whose body is gone, so the fixture pointer is dead already.
    void ForgetFixture();

    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownedBody_ = nullptr;
    Ref<Rigidbody2D> rigidbody_;
    int registryIndex_ = -1;
    bool reportedBadTransform_ = false;
    ShapeKey builtShapeKey_{};
    // Transform::scaleWrites() when the key was last found unchanged, 0 for not since it was built.
    std::uint64_t checkedScaleWrites_ = 0;

    bool isTrigger_ = false;
    Vector2 offset_{};
    int collisionGroup_ = 0;

    Vector2 syncedPosition_{};
    float syncedRotation_ = 0.0f;
};

}  // namespace platform
