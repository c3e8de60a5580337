#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace platform {

class CameraFollower;

// Lets the player move the pan target of the CameraFollower on the same object sideways, within
// the follower's scroll limits: dragging with the left mouse button or one finger (the world
// stays under the pointer), the arrow keys (keySpeed world units a second) and the mouse wheel
// (wheelStep units a notch; turning it away from the player or to the right moves right). A drag
// that starts on the UI does not pan. Runs on real time, so the player can look around while the
// game is paused. Without a follower and a target it does nothing (reported once).
class CameraPanner final : public Component {
public:
    float keySpeed() const { return keySpeed_; }
    // Throws std::invalid_argument when negative or not finite.
    void SetKeySpeed(float unitsPerSecond);
    float wheelStep() const { return wheelStep_; }
    // Throws std::invalid_argument unless finite.
    void SetWheelStep(float units);

    bool dragging() const { return mouseDrag_ || fingerDrag_; }

    void Update() override;
    void OnDisable() override;

private:
    // World units per screen pixel of the camera this pans.
    float UnitsPerPixel() const;

    float keySpeed_ = 10.0f;
    float wheelStep_ = 1.0f;
    bool mouseDrag_ = false;
    bool fingerDrag_ = false;
    std::int64_t dragFinger_ = 0;
    bool reportedMissing_ = false;
};

}  // namespace platform
