#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/Tweener.h"

namespace platform {

class Transform;

// Moves a transform from where it is when the tween starts through `points`, in straight
// segments, at a speed that is constant over the whole path (each segment takes a share of the
// duration proportional to its length). Relative points are offsets from that start.
class PathTweener final : public Tweener {
public:
    // Throws std::invalid_argument when `points` is empty.
    PathTweener(Transform& transform, std::vector<Vector3> points, bool local, float duration);

protected:
    void Begin() override;
    void Render(long long cycle, float local, bool callbacks) override;

private:
    Vector3 PointAt(float fraction) const;

    Transform* transform_;
    std::vector<Vector3> points_;
    bool local_;
    std::vector<Vector3> nodes_;
    // Path length from the first node to each node.
    std::vector<float> lengths_;
};

}  // namespace platform
