/*
 * Chains fades and a frame animation into covering and uncovering the screen. Show fades the group
 * in, then plays the animation; its end calls OnAnimationComplete, which fades the text in and
 * then runs the stored action. Hide runs its own sequence, and both keep their screen fade in
 * screenFade_ so that the later call can stop the earlier one.
 */
#include "game/startup/Loading.h"

#include <utility>

#include "game/startup/FrameAnimationGraphic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

platform::TweenManager& Tweens() { return platform::Engine::Current().tweens(); }

}  // namespace

void Loading::Start() {
    animationState_ = skeletonGraphic.Get();
    // Without this listener Show would cover the screen and never run its action.
    if (animationState_) animationState_->AddCompleteListener([this](const std::string&) { OnAnimationComplete(); });
}

platform::Tween Loading::FadeText(float alpha, float seconds) {
    // Starts from the present colour so that only the alpha changes.
    platform::Color end = loadingText->color();
    end.a = alpha;
    return Tweens()
        .To(*loadingText, &platform::Text::color, &platform::Text::SetColor, end, seconds)
        .SetEase(platform::Ease::InOutSine)
        .SetUpdate(true);
}

void Loading::Show(std::function<void()> action) {
    completedCallback_ = std::move(action);
    platform::Color clear = loadingText->color();
    clear.a = 0.0f;
    loadingText->SetColor(clear);
    canvasGroup->SetBlocksRaycasts(true);
    screenFade_.Kill();
    screenFade_ = Tweens()
        .To(*canvasGroup, &platform::CanvasGroup::alpha, &platform::CanvasGroup::SetAlpha, 1.0f, kFadeSeconds)
        .SetEase(platform::Ease::InOutSine)
        .SetUpdate(true)
        .OnComplete([graphic = skeletonGraphic] {
            if (graphic) graphic->SetAnimation(kWorking, false);
        });
}

// The animation that Hide plays ends here as well; with no action stored, the check below then
// returns early.
void Loading::OnAnimationComplete() {
    FadeText(1.0f, kFadeSeconds).OnComplete([this] {
        if (!completedCallback_) return;
        // The action is moved out and the member cleared before the call, so an action that calls
        // Show again can store its successor.
        auto action = std::move(completedCallback_);
        completedCallback_ = nullptr;
        action();
    });
}

void Loading::Hide(std::function<void()> callback) {
    skeletonGraphic->SetAnimation(kWorking, false);
    screenFade_.Kill();
    // Takes 0.2 + 1.0 + 0.5 = 1.7 s in all; presses stay blocked until the last fade has ended.
    screenFade_ = Tweens()
        .CreateSequence()
        .Append(FadeText(0.0f, kTextOutSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(Tweens()
                    .To(*canvasGroup, &platform::CanvasGroup::alpha, &platform::CanvasGroup::SetAlpha, 0.0f, kFadeSeconds)
                    .SetEase(platform::Ease::InOutSine))
        .AppendCallback([this, callback = std::move(callback)] {
            canvasGroup->SetBlocksRaycasts(false);
            if (callback) callback();
        })
        .SetLink(platform::Ref<platform::Object>(&gameObject()))
        .SetUpdate(true);
}

}  // namespace game
