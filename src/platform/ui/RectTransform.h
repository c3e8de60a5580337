#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The rectangle of a piece of screen UI, laid out against its parent's rectangle. Anchors are
// fractions of the parent's rect (min = lower left, max = upper right); the pivot is the point of
// this rect, as a fraction of its size, that `anchoredPosition` places relative to the anchors
// (interpolated by the pivot when the anchors are apart). The size is the anchors' span of the
// parent plus `sizeDelta`. All of these are canvas units.
//
// The object's Transform holds the pivot's local position, so moving it with tweens or
// SetLocalPosition works and is read back into `anchoredPosition`; when the parent's rect
// changes, `anchoredPosition` is kept and the Transform follows. The Transform catches up on any
// read through this component and at every LateUpdate. Before the first of those, a non-zero
// position given to the Transform alone (a template's "position") becomes the anchored position.
//
// The parent's rect is the parent's RectTransform, else a root Canvas on the parent (its whole
// size, centred on it); an object with no parent is laid out against a canvas of the reference
// size with its lower left at the world origin, and one under a plain object against a rect of
// no size at that object's origin.
class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);

    // This rect in its own space: the pivot is the origin (x = -pivot.x × width).
    Rect rect() const;
    // The parent's rect in the parent's space (see above).
    Rect parentRect() const;
    // Corners in world space (under a root canvas: screen pixels), lower left first, counter-clockwise.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world box around the corners (rotation and scale included).
    Rect worldRect() const { return BoxAround(GetWorldCorners()); }
    static Rect BoxAround(const std::array<Vector3, 4>& corners);
    bool ContainsWorldPoint(Vector2 point) const { return worldRect().Contains(point); }

    // Brings the Transform in line with the layout, ancestors first.
    void SyncTransform() const;
    void LateUpdate() override { SyncTransform(); }

private:
    // Where the anchors put the pivot when anchoredPosition is zero, in the parent's space.
    Vector2 AnchorOffset(const Rect& parent) const;
    void SyncSelf() const;
    void SyncIfLive() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{};
    bool anchoredSet_ = false;
    // What the last sync wrote, to tell a Transform that was moved since.
    mutable bool synced_ = false;
    mutable Vector2 lastLocal_{};
    mutable Vector2 lastOffset_{};
};

}  // namespace platform
