#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace game {

// Keeps a positional sound channel level with the battle object it belongs to: at the
// target's x, on the field's line (y 0) and at the camera's depth (z -10), so only the
// sideways distance to the camera changes how loud it is.
class AudioChannelFollower final : public platform::Component {
public:
    static constexpr float kDepth = -10.0f;

    platform::Transform* target() const { return target_.Get(); }
    // Moves there at once and then every frame; null stops following.
    void SetTarget(platform::Transform* target);

    void LateUpdate() override;

private:
    void Follow();

    platform::Ref<platform::Transform> target_;
};

}  // namespace game
