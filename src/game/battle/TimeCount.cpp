/*
 * Counts frame time up in curTime and derives the remaining time from it, clamped at zero, for
 * display and for the time-out.
 */
#include "game/battle/TimeCount.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

void TimeCount::Start() {
    curTime = 0.0f;
    remainTime = maxTime;
    Show();
}

void TimeCount::Update() {
    curTime += platform::Time::deltaTime();
    remainTime = maxTime - curTime;
    if (remainTime <= 0.0f) remainTime = 0.0f;
    Show();
    if (remainTime > 0.0f) return;
    if (platform::GameObject* dialog = endDialog.Get()) dialog->SetActive(true);
    if (!timedOut_) {
        // Set before the callback, so IsTimeOut already answers true inside it.
        timedOut_ = true;
        if (onTimeOut_) onTimeOut_();
    }
}

void TimeCount::Show() const {
    // The cast drops the fraction: 59.9 seconds left shows 59.
    if (platform::Text* shown = text.Get()) shown->SetText(std::to_string(static_cast<int>(remainTime)));
}

}  // namespace game
