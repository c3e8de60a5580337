#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// Position, rotation (Euler degrees; only z turns things in 2D) and scale of an object,
// relative to its parent. z of the position is drawing depth.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        ++positionWrites_;
    }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (s != localScale_) ++scaleWrites_;
        localScale_ = s;
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // World rotation about z, in degrees.
    float rotationZ() const;
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    // Product of the scales from the root down to this transform.
    Vector3 lossyScale() const;

    // Local point of this transform to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Transform* parent() const;
    // Keeps the world position unless `worldPositionStays` is false. Null makes it a scene root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform& other) const;

    // How many times any transform's position has been set so far; an answer computed from
    // positions holds while this stays the same.
    static std::uint64_t positionWrites() { return positionWrites_; }
    // How many times any transform's scale has changed, or any object has been given another
    // parent, so far; an answer computed from scales alone holds while this stays the same.
    static std::uint64_t scaleWrites() { return scaleWrites_; }

private:
    friend class GameObject;  // which gives objects their parents

    static inline std::uint64_t positionWrites_ = 0;
    static inline std::uint64_t scaleWrites_ = 1;

    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace platform
