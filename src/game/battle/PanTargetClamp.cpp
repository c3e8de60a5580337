/*
 * Pulls the pan target's x back to the nearer scroll limit, keeping y and z; without a follower or
 * target it does nothing.
 */
#include "game/battle/PanTargetClamp.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/CameraFollower.h"

namespace game {

void PanTargetClamp::Clamp() const {
    const platform::CameraFollower* follower = follower_.Get();
    platform::Transform* target = follower ? follower->panTarget() : nullptr;
    if (!target) return;
    platform::Vector3 position = target->position();
    // The minimum is tested first, so crossed limits are still defined, unlike with std::clamp:
    // minimum 5, maximum 3 and x 4 give 5.
    const float x = position.x < follower->minScrollX() ? follower->minScrollX()
                                                         : std::min(position.x, follower->maxScrollX());
    if (x == position.x) return;
    position.x = x;
    target->SetPosition(position);
}

}  // namespace game
