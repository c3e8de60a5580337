#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Object;
class TweenManager;
}  // namespace platform

namespace engine {

// The battle's timers and motions run on the scaled clock whatever clock new tweens follow by
// default: a dialog pausing the game switches that default to real time for its own animations,
// and nothing of the battle may move while it is paused.
class BattleClock final {
public:
    // `callback` once, `seconds` of battle time from now; never after `link` is destroyed.
    static platform::Tween DelayedCall(float seconds, std::function<void()> callback, platform::Ref<platform::Object> link);
    // Puts a tween the battle made on the scaled clock and hands it back.
    static platform::Tween Scaled(platform::Tween tween);
    static platform::TweenManager& Tweens();
};

}  // namespace engine
