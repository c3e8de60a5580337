/*
 * Moves a transform along straight segments by distance travelled, not by point index. Begin turns
 * the points into absolute nodes with running lengths, and Render converts loop time into an eased
 * fraction that PointAt looks up in those lengths. Begin must therefore have run before Render.
 */
#include "platform/tween/PathTweener.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Transform.h"

namespace platform {

PathTweener::PathTweener(Transform& transform, std::vector<Vector3> points, bool local, float duration)
    : Tweener(duration), transform_(&transform), points_(std::move(points)), local_(local) {
    if (points_.empty()) throw std::invalid_argument("TweenManager::Path: the path has no points");
}

void PathTweener::Begin() {
    const Vector3 start = local_ ? transform_->localPosition() : transform_->position();
    // Cleared so that a repeated Begin rebuilds the path from the current position.
    nodes_.clear();
    lengths_.clear();
    nodes_.push_back(start);
    lengths_.push_back(0.0f);
    for (const Vector3& p : points_) {
        // Each relative point is measured from the start, not from the point before it.
        const Vector3 node = relative() ? start + p : p;
        lengths_.push_back(lengths_.back() + Vector3::Distance(nodes_.back(), node));
        nodes_.push_back(node);
    }
}

Vector3 PathTweener::PointAt(float fraction) const {
    const float total = lengths_.back();
    // A path of zero length has no segment to divide by, so it rests on its last node.
    if (fraction >= 1.0f || !(total > 0.0f)) return nodes_.back();
    if (fraction <= 0.0f) return nodes_.front();
    const float distance = fraction * total;
    // First node at or beyond `distance`; the segment ends there.
    const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    // With lengths 0, 3, 10 and fraction 0.5, distance is 5 and i is 2, so t = (5 - 3) / 7, about
    // 0.29.
    const auto i = static_cast<size_t>(it - lengths_.begin());
    if (i >= nodes_.size()) return nodes_.back();
    const float segment = lengths_[i] - lengths_[i - 1];
    const float t = segment > 0.0f ? (distance - lengths_[i - 1]) / segment : 1.0f;
    return Vector3::Lerp(nodes_[i - 1], nodes_[i], t);
}

void PathTweener::Render(long long cycle, float local, bool /*callbacks*/) {
    float p = duration() > 0.0f ? local / duration() : 1.0f;
    // Odd yoyo loops mirror the time before easing, so the return retraces the same curve.
    if (loopType() == LoopType::Yoyo && (cycle & 1) != 0) p = 1.0f - p;
    Vector3 point = PointAt(Easing::Evaluate(ease(), p));
    // With a path spanning 4 units in x, cycle 2 is shifted by 8.
    if (loopType() == LoopType::Incremental) point += (nodes_.back() - nodes_.front()) * static_cast<float>(cycle);
    if (local_) {
        transform_->SetLocalPosition(point);
    } else {
        transform_->SetPosition(point);
    }
}

}  // namespace platform
