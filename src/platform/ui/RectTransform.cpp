/*
 * Computes a rect from its parent's rect and keeps the Transform and anchoredPosition in
 * agreement. The setters store their value and, once a first sync has happened, pass it on through
 * SyncSelf at once. SyncSelf compares the Transform with what it wrote last, so an outside move is
 * read back before the layout is applied. World corners first go through SyncTransform, which
 * brings parents into line before children.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

// The setters call this before storing, so a rejected value leaves the layout as it was.
void CheckFinite(Vector2 v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
        throw std::invalid_argument(fmt::format("RectTransform: {} ({}, {}) is not finite", what, v.x, v.y));
    }
}

const Canvas* RootCanvasOn(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 value) {
    CheckFinite(value, "anchorMin");
    anchorMin_ = value;
    SyncIfLive();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    CheckFinite(value, "anchorMax");
    anchorMax_ = value;
    SyncIfLive();
}

void RectTransform::SetPivot(Vector2 value) {
    CheckFinite(value, "pivot");
    pivot_ = value;
    SyncIfLive();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncSelf();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    CheckFinite(value, "anchoredPosition");
    if (synced_) SyncSelf();  // takes in a move of the Transform before it is overwritten
    anchoredPosition_ = value;
    anchoredSet_ = true;
    SyncIfLive();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    CheckFinite(value, "sizeDelta");
    sizeDelta_ = value;
    SyncIfLive();
}

Rect RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) {
        const Vector2 size = Canvas::kDefaultReferenceResolution;
        return {0.0f, 0.0f, size.x, size.y};
    }
    if (const auto* rect = parent->GetComponent<RectTransform>()) return rect->rect();
    if (const Canvas* canvas = RootCanvasOn(*parent)) {
        const Vector2 size = canvas->size();
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    // With a parent rect of no size the anchors add nothing, and the size is sizeDelta alone.
    return {};
}

Rect RectTransform::rect() const {
    Vector2 size;
    Vector2 pivot = pivot_;
    if (const Canvas* canvas = RootCanvasOn(gameObject())) {
        size = canvas->size();
        pivot = {0.5f, 0.5f};
    } else {
        const Rect parent = parentRect();
        // Anchors at 0.25 and 0.75 in a parent 800 wide with a sizeDelta of 20 give 800 × 0.5 + 20
        // = 420. Equal anchors leave just sizeDelta.
        size = {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorOffset(const Rect& parent) const {
    // Anchors 0 and 1 with pivot 0.5 give 0.5; in a parent with x = -400 and width 800 the offset
    // is -400 + 400 = 0.
    const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

void RectTransform::SyncSelf() const {
    if (RootCanvasOn(gameObject())) {
        anchoredPosition_ = {};
        return;  // the canvas places its own object
    }
    Transform& t = transform();
    const Vector2 offset = AnchorOffset(parentRect());
    const Vector3 local = t.localPosition();
    if (!synced_) {
        // On the first sync a position found on the Transform is kept: taking the offset off here
        // and adding it back below lands on the same place. An anchoredPosition set explicitly
        // wins over it.
        if (!anchoredSet_ && local.xy() != Vector2::zero()) anchoredPosition_ = local.xy() - offset;
    } else if (local.xy() != lastLocal_) {
        // The move was made under the previous layout, so it is measured from the old offset. If
        // that was 50 and the Transform now stands at 80, anchoredPosition becomes 30; should the
        // anchors now give 100, the Transform goes to 130.
        anchoredPosition_ = local.xy() - lastOffset_;
    }
    const Vector2 placed = offset + anchoredPosition_;
    if (placed != local.xy()) t.SetLocalPosition({placed.x, placed.y, local.z});
    lastLocal_ = placed;
    lastOffset_ = offset;
    synced_ = true;
}

// Before the first sync the setters only store, so the order in which a new object's properties
// are set does not matter.
void RectTransform::SyncIfLive() const {
    if (synced_) SyncSelf();
}

void RectTransform::SyncTransform() const {
    if (const GameObject* parent = gameObject().parent()) {
        if (const auto* rect = parent->GetComponent<RectTransform>()) {
            rect->SyncTransform();
        } else if (const Canvas* canvas = RootCanvasOn(*parent)) {
            canvas->SyncTransform();
        }
    }
    if (const Canvas* canvas = RootCanvasOn(gameObject())) {
        canvas->SyncTransform();
        return;
    }
    SyncSelf();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The corners are transformed through the Transform, which may still hold an older layout
    // until this call.
    SyncTransform();
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x + r.width, r.y, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f})};
}

Rect RectTransform::BoxAround(const std::array<Vector3, 4>& corners) {
    // Rotation or negative scale can put any corner at an extreme, so no corner is assumed to be
    // the lower left.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
