#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace game {

// The time mode's countdown: from the moment it starts it counts frame time down from
// MaxTime seconds, shows the whole seconds left, and when nothing is left shows the time-out
// dialog and tells its owner. Frame time stops while a dialog pauses the game, and so does
// the countdown.
class TimeCount final : public platform::Component {
public:
    static constexpr float MAX_TIME = 600.0f;

    void Start() override;
    void Update() override;

    float RemainTime() const { return remainTime_; }
    float CurTime() const { return curTime_; }
    bool IsTimeOut() const { return timedOut_; }
    // Called once, in the frame the time runs out.
    void SetOnTimeOut(std::function<void()> callback) { onTimeOut_ = std::move(callback); }

    // Editor values.
    platform::Ref<platform::Text> text{};
    platform::Ref<platform::GameObject> endDialog{};
    // Seconds to count down; MAX_TIME in the game, shorter where a test needs it.
    float maxTime = MAX_TIME;

private:
    void Show() const;

    float curTime_ = 0.0f;
    float remainTime_ = MAX_TIME;
    bool timedOut_ = false;
    std::function<void()> onTimeOut_{};
};

}  // namespace game
