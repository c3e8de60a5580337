#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/Tweener.h"

namespace platform {

class Transform;

// Shakes a transform's local position in x and y around where it was when the shake started,
// `vibrato` moves per second with a strength that fades to nothing, and puts it back at the end.
class ShakeTweener final : public Tweener {
public:
    // Throws std::invalid_argument for a strength that is not finite or a vibrato below 1.
    ShakeTweener(Transform& transform, float duration, float strength, int vibrato);

protected:
    void Begin() override;
    void Render(long long cycle, float local, bool callbacks) override;

private:
    Transform* transform_;
    float strength_;
    int vibrato_;
    Vector3 start_{};
    // Offsets visited in turn; the first and the last are zero.
    std::vector<Vector3> offsets_;
};

}  // namespace platform
