#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class Transform;

// Keeps its object (the camera) over a pan target, after everything has moved it (LateUpdate).
// Sideways it follows the target's x within [minScrollX, maxScrollX]. Up and down it moves from
// the height it started at towards the target's height by verticalInfluence: 0 stays put, 1
// follows the target fully. With followSharpness 0 it is there at once; otherwise it closes that
// share of the distance every second (on real time, so it goes on while the game is paused).
class CameraFollower final : public Component {
public:
    Transform* panTarget() const { return panTarget_.Get(); }
    void SetPanTarget(Ref<Transform> target) { panTarget_ = std::move(target); }

    float minScrollX() const { return minScrollX_; }
    float maxScrollX() const { return maxScrollX_; }
    // World units; throw std::invalid_argument unless finite. Limits that cross keep the camera
    // at minScrollX (and are reported to the error log once).
    void SetMinScrollX(float x);
    void SetMaxScrollX(float x);
    float verticalInfluence() const { return verticalInfluence_; }
    // Throws std::invalid_argument unless finite.
    void SetVerticalInfluence(float factor);
    float followSharpness() const { return followSharpness_; }
    // Per second; throws std::invalid_argument when negative or not finite.
    void SetFollowSharpness(float sharpness);

    // `x` brought within the scroll limits.
    float ClampX(float x) const;
    // Moves towards the target as `seconds` of real time allow; LateUpdate does this each frame.
    void Follow(float seconds);

    void Start() override;
    void LateUpdate() override;

private:
    void TakeBaseHeight();

    Ref<Transform> panTarget_;
    float minScrollX_ = 0.0f;
    float maxScrollX_ = 0.0f;
    float verticalInfluence_ = 0.0f;
    float followSharpness_ = 0.0f;
    bool haveBase_ = false;
    float baseY_ = 0.0f;
    mutable bool reportedCrossed_ = false;
};

}  // namespace platform
