/*
 * Places its object at the target's x when the target is set and again at each LateUpdate; without
 * a target the object stays put.
 */
#include "services/AudioChannelFollower.h"

#include "platform/core/Transform.h"

namespace game {

void AudioChannelFollower::SetTarget(platform::Transform* target) {
    target_ = target;
    Follow();
}

void AudioChannelFollower::LateUpdate() { Follow(); }

void AudioChannelFollower::Follow() {
    if (platform::Transform* target = target_.Get()) transform().SetPosition({target->position().x, 0.0f, kDepth});
}

}  // namespace game
