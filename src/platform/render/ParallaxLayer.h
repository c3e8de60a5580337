#pragma once

#include "platform/core/Component.h"

namespace platform {

// A background layer that follows the main camera sideways by a share of its movement: its world
// x is the x it started at plus the camera's x × factor. 0 stays fixed in the world like the
// field, 1 moves with the camera as if infinitely far; the layers in between scroll slower the
// farther they are. Runs in LateUpdate, as the camera follower does, so a layer placed after the
// camera in the hierarchy sees the camera where this frame leaves it.
class ParallaxLayer final : public Component {
public:
    float factor() const { return factor_; }
    // Throws std::invalid_argument unless finite.
    void SetFactor(float factor);

    // World x the layer had when it started; the camera's offset is added to it.
    float startX() const { return startX_; }

    void Start() override;
    void LateUpdate() override;

private:
    float factor_ = 0.0f;
    float startX_ = 0.0f;
};

}  // namespace platform
