#pragma once

namespace platform {

// Runs every tween and one-shot timer.
class TweenManager final {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Scaled tweens advance by `scaledDelta`, unscaled ones by `unscaledDelta`.
    void Update(float scaledDelta, float unscaledDelta);
};

}  // namespace platform
