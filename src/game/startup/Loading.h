#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace game {

class FrameAnimationGraphic;

// The full-screen loading screen: made once on the launch screen and kept across every scene
// change. Show covers the screen and runs its action once the "Working" animation has played
// and the text has come up; Hide plays "Working" again and uncovers the screen. It runs on the
// real-time clock, so a paused game can be covered too, and it lets presses through while it
// is not covering.
class Loading final : public platform::Component {
public:
    static constexpr const char* kWorking = "Working";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kTextOutSeconds = 0.2f;
    static constexpr float kHoldSeconds = 1.0f;

    // Set in the template.
    platform::Ref<platform::CanvasGroup> canvasGroup{};
    platform::Ref<FrameAnimationGraphic> skeletonGraphic{};
    platform::Ref<platform::Text> loadingText{};

    // Covers the screen, then runs `action`. A second Show before the first has run its action
    // replaces that action.
    void Show(std::function<void()> action);
    // Uncovers the screen, then runs `callback` when there is one.
    void Hide(std::function<void()> callback = {});

    bool hasPendingAction() const { return static_cast<bool>(completedCallback_); }

    void Start() override;

private:
    void OnAnimationComplete();
    platform::Tween FadeText(float alpha, float seconds);

    FrameAnimationGraphic* animationState_ = nullptr;
    std::function<void()> completedCallback_;
    // The screen's running fade in or out; a new Show or Hide takes over from it.
    platform::Tween screenFade_;
};

}  // namespace game
