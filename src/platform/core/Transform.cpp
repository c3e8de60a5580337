/*
 * Turns local position, rotation and scale into world values and back by walking up the parents.
 * Nothing is cached, so a world query costs one step per ancestor and sees the latest local
 * values. The links between parents and children belong to GameObject, which is asked for them and
 * handed each change of parent.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {

// Counterclockwise for positive degrees: (1, 0) turned by 90 gives about (0, 1).
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

// Scale, then rotation, then offset, and on to the parent. With scale 2, rotation 90 and position
// (5, 0), the point (1, 0) goes through (2, 0) and (0, 2) to (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    const Vector3 inParent = RotateZ(scaled, localEuler_.z) + localPosition_;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order, so the ancestors are undone first, from the root
// down.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 unrotated = RotateZ(inParent - localPosition_, -localEuler_.z);
    // A scale of 0 flattens its axis and cannot be undone; 0 is given there instead of an infinity
    // or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y), safeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition_;
    return p->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    ++positionWrites_;
}

float Transform::rotationZ() const {
    const Transform* p = parent();
    return localEuler_.z + (p ? p->rotationZ() : 0.0f);
}

// Angles are added axis by axis, which SetEulerAngles undoes by subtracting: a world z of 90 under
// a parent at 30 stores 60.
Vector3 Transform::eulerAngles() const {
    const Transform* p = parent();
    return p ? localEuler_ + p->eulerAngles() : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
    const Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    const Vector3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    // Both must be read before Reparent, which changes the chain they are computed from. Scale is
    // not among them: the local scale stays, so lossyScale may differ under the new parent.
    const Vector3 world = position();
    const Vector3 worldEuler = eulerAngles();
    GameObject::Reparent(gameObject(), newParent ? &newParent->gameObject() : nullptr, nullptr);
    if (worldPositionStays) {
        SetPosition(world);
        SetEulerAngles(worldEuler);
    }
    gameObject().RefreshLifecycle();
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<size_t>(index)]->transform();
}

// An empty path gives this transform itself. Among children of the same name the first is taken,
// with no way back: if only the second "A" has a "B", "A/B" finds null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject().children()) {
            if (child->name() == head) {
                next = &child->transform();
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace platform
