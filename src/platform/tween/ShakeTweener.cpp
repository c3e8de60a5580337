/*
 * Shakes a transform around its local position by moving between random offsets that shrink over
 * time. Begin draws all the offsets once, and Render only interpolates between them, so the frame
 * rate does not alter the pattern and loops replay it.
 */
#include "platform/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {
// Shakes draw from their own generator: they run on frame time, and drawing from the
// game's seeded generator would make a battle depend on how its frames were timed.
std::minstd_rand& ShakeRandom() {
    // One generator serves all shakes, and its fixed seed gives the same series of draws in each
    // run.
    static std::minstd_rand generator(20240611u);
    return generator;
}
}  // namespace

ShakeTweener::ShakeTweener(Transform& transform, float duration, float strength, int vibrato)
    : Tweener(duration), transform_(&transform), strength_(std::fabs(strength)), vibrato_(vibrato) {
    if (!std::isfinite(strength)) {
        throw std::invalid_argument(fmt::format("TweenManager::Shake: the strength must be finite, got {}", strength));
    }
    if (vibrato < 1) {
        throw std::invalid_argument(fmt::format("TweenManager::Shake: the vibrato must be at least 1, got {}", vibrato));
    }
}

void ShakeTweener::Begin() {
    start_ = transform_->localPosition();
    // A vibrato of 10 over 0.5 seconds gives 5 moves. The minimum of 1 guarantees the two offsets
    // Render needs.
    const int moves = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration())));
    std::uniform_real_distribution<float> angle(0.0f, 2.0f * Mathf::PI);
    std::uniform_real_distribution<float> reach(0.5f, 1.0f);
    // The first and last offsets stay zero, so the shake begins and ends exactly at the start
    // position.
    offsets_.assign(static_cast<size_t>(moves) + 1, Vector3{});
    for (int k = 1; k < moves; ++k) {
        // With 5 moves and strength 2, the first offset has fade 0.8 and a length between 0.8 and
        // 1.6.
        const float fade = 1.0f - static_cast<float>(k) / static_cast<float>(moves);
        const float a = angle(ShakeRandom());
        const float r = strength_ * fade * reach(ShakeRandom());
        offsets_[static_cast<size_t>(k)] = {std::cos(a) * r, std::sin(a) * r, 0.0f};
    }
}

void ShakeTweener::Render(long long /*cycle*/, float local, bool /*callbacks*/) {
    const float p = duration() > 0.0f ? std::clamp(local / duration(), 0.0f, 1.0f) : 1.0f;
    const auto moves = static_cast<float>(offsets_.size() - 1);
    const float along = p * moves;
    // At the end of 5 moves along is 5, so k is held at 4 and the interpolation reaches offset 5
    // without reading past it.
    const auto k = std::min(static_cast<size_t>(along), offsets_.size() - 2);
    const Vector3 offset = Vector3::Lerp(offsets_[k], offsets_[k + 1], along - static_cast<float>(k));
    transform_->SetLocalPosition(start_ + offset);
}

}  // namespace platform
