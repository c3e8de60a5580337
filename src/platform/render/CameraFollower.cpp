/*
 * Moves its object towards a pan target once per frame, after clamping the target's x and scaling
 * its height. LateUpdate passes real time to Follow, which works out a goal and either jumps there
 * or eases in. The setters reject non-finite values, so the goal arithmetic starts from usable
 * settings.
 */
#include "platform/render/CameraFollower.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

float Finite(float value, const char* what) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("CameraFollower: {} {} is not finite", what, value));
    }
    return value;
}

}  // namespace

void CameraFollower::SetMinScrollX(float x) { minScrollX_ = Finite(x, "minScrollX"); }
void CameraFollower::SetMaxScrollX(float x) { maxScrollX_ = Finite(x, "maxScrollX"); }
void CameraFollower::SetVerticalInfluence(float factor) { verticalInfluence_ = Finite(factor, "verticalInfluence"); }

void CameraFollower::SetFollowSharpness(float sharpness) {
    if (!std::isfinite(sharpness) || sharpness < 0.0f) {
        throw std::invalid_argument(fmt::format("CameraFollower: followSharpness {} must be 0 or more", sharpness));
    }
    followSharpness_ = sharpness;
}

float CameraFollower::ClampX(float x) const {
    // std::clamp requires the lower limit not to exceed the upper, so crossed limits are handled
    // first. The flag is mutable because this method is const, and it is never reset.
    if (minScrollX_ > maxScrollX_) {
        if (!reportedCrossed_) {
            reportedCrossed_ = true;
            Log::Error().error("CameraFollower on \"{}\": minScrollX {} is above maxScrollX {}; the camera stays at {}",
                               gameObject().name(), minScrollX_, maxScrollX_, minScrollX_);
        }
        return minScrollX_;
    }
    return std::clamp(x, minScrollX_, maxScrollX_);
}

void CameraFollower::TakeBaseHeight() {
    // The height is taken once, by Start or by the first Follow with a target, whichever comes
    // first. Taking it again would make the camera's own movement shift the base.
    if (haveBase_) return;
    haveBase_ = true;
    baseY_ = transform().position().y;
}

void CameraFollower::Start() { TakeBaseHeight(); }

void CameraFollower::LateUpdate() { Follow(Time::unscaledDeltaTime()); }

void CameraFollower::Follow(float seconds) {
    const Transform* target = panTarget_.Get();
    if (!target) return;
    TakeBaseHeight();
    const Vector3 goalFrom = target->position();
    Vector3 here = transform().position();
    const float goalX = ClampX(goalFrom.x);
    // With base 2, target height 6 and influence 0.25 the goal is 2 + 4 * 0.25 = 3.
    const float goalY = baseY_ + (goalFrom.y - baseY_) * verticalInfluence_;
    if (followSharpness_ <= 0.0f) {
        here.x = goalX;
        here.y = goalY;
    } else {
        // Exponential easing makes the result independent of the frame rate for a still target:
        // sharpness 5 over 0.1 s closes about 39% of the distance, in one step or two. Negative
        // time counts as zero.
        const float share = 1.0f - std::exp(-followSharpness_ * std::max(0.0f, seconds));
        // Clamped again because the camera itself may be outside the limits; it is then brought to
        // the nearest one at once.
        here.x = ClampX(here.x + (goalX - here.x) * share);
        here.y += (goalY - here.y) * share;
    }
    transform().SetPosition(here);
}

}  // namespace platform
