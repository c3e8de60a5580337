/*
 * Starts the battle's delayed calls on the current engine's tween manager and pins tweens to the
 * scaled clock.
 */
#include "engine/world/BattleClock.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"

namespace engine {

platform::TweenManager& BattleClock::Tweens() { return platform::Engine::Current().tweens(); }

platform::Tween BattleClock::DelayedCall(float seconds, std::function<void()> callback,
                                         platform::Ref<platform::Object> link) {
    return Scaled(Tweens().DelayedCall(seconds, std::move(callback), std::move(link)));
}

// The explicit false overrides whatever default the tween was created with, so it must be set on
// each battle tween.
platform::Tween BattleClock::Scaled(platform::Tween tween) {
    tween.SetUpdate(false);
    return tween;
}

}  // namespace engine
