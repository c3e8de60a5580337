/*
 * Runs a countdown by adding up frame time, refreshing the label on each update and signalling
 * once when it reaches zero.
 */
#include "game/battle/TimeCount.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

void TimeCount::Start() {
    curTime_ = 0.0f;
    remainTime_ = maxTime;
    Show();
}

void TimeCount::Update() {
    curTime_ += platform::Time::deltaTime();
    remainTime_ = maxTime - curTime_;
    if (remainTime_ <= 0.0f) remainTime_ = 0.0f;
    Show();
    if (remainTime_ > 0.0f) return;
    // This repeats on every frame after the end; only the callback is guarded by the flag.
    if (platform::GameObject* dialog = endDialog.Get()) dialog->SetActive(true);
    if (!timedOut_) {
        timedOut_ = true;
        if (onTimeOut_) onTimeOut_();
    }
}

void TimeCount::Show() const {
    if (platform::Text* shown = text.Get()) shown->SetText(std::to_string(static_cast<int>(remainTime_)));
}

}  // namespace game
