#pragma once

#include <deque>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/TrailPoint.h"

namespace platform {

// A streak behind a moving object: the path of its world position over the last `time`
// seconds, recorded after each frame's updates while emitting. Points are kept at least
// minVertexDistance apart; the newest is last. Disabling it (a pooled object put away) clears
// the path, so a reused object does not draw a streak from where it was before.
class TrailRenderer final : public Component {
public:
    // Seconds a point stays; throws std::invalid_argument when negative or not finite.
    void SetTime(float seconds);
    float time() const { return time_; }
    // Not emitting, the trail adds no points; the points there age away as usual.
    bool emitting() const { return emitting_; }
    void SetEmitting(bool value) { emitting_ = value; }
    float minVertexDistance() const { return minVertexDistance_; }
    // World units; throws std::invalid_argument when negative or not finite.
    void SetMinVertexDistance(float distance);

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void Clear() { points_.clear(); }
    const std::deque<TrailPoint>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }

    // Drops points older than `time` before `now`, then records the object's position.
    void Record(double now);
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    float time_ = 5.0f;
    bool emitting_ = true;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white().WithAlpha(0.0f);
    int sortingOrder_ = 0;
    std::deque<TrailPoint> points_;
};

}  // namespace platform
