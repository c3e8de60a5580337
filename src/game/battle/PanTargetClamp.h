#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class CameraFollower;
}

namespace game {

// Keeps the camera follower's pan target inside the follower's scroll limits, once every frame
// after the battle has stepped: whatever moved the target (the player, the front-line follower)
// the camera never looks past the ends of the field.
class PanTargetClamp final : public platform::Component {
public:
    void SetFollower(platform::Ref<platform::CameraFollower> follower) { follower_ = std::move(follower); }

    // Brings the target within the limits now; Update does this every frame.
    void Clamp() const;

    void Update() override { Clamp(); }

private:
    platform::Ref<platform::CameraFollower> follower_{};
};

}  // namespace game
