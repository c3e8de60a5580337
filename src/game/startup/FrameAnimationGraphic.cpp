/*
 * Turns elapsed real time into a frame index and puts that frame's sprite on the object's Image.
 * SetController must come first, then SetAnimation picks a state and shows its first frame. Update
 * advances the time, and an animation that does not loop tells its listeners once and then stops.
 */
#include "game/startup/FrameAnimationGraphic.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/AnimatorError.h"
#include "platform/render/AnimatorState.h"
#include "platform/ui/Image.h"

namespace game {

void FrameAnimationGraphic::Awake() { gameObject().RequireComponent<platform::Image>(); }

void FrameAnimationGraphic::SetController(const std::string& path) {
    controller_ = platform::AnimatorController::Load(path);
    // The state belongs to the controller just replaced, so the pointer must not outlive it;
    // playback stops until the next SetAnimation.
    state_ = nullptr;
    name_.clear();
}

void FrameAnimationGraphic::SetAnimation(std::string_view animation, bool loop) {
    if (!controller_) {
        throw platform::AnimatorError(fmt::format("the frame animation on \"{}\" has no controller to play \"{}\" from",
                                                  gameObject().name(), animation));
    }
    state_ = &controller_->GetState(animation);
    name_ = std::string(animation);
    loop_ = loop;
    completed_ = false;
    time_ = 0.0;
    Show();
}

void FrameAnimationGraphic::AddCompleteListener(CompleteListener listener) { listeners_.push_back(std::move(listener)); }

float FrameAnimationGraphic::Duration(std::string_view animation) const {
    if (!controller_) return 0.0f;
    return controller_->GetState(animation).length();
}

void FrameAnimationGraphic::Update() {
    if (!isPlaying()) return;
    time_ += platform::Time::unscaledDeltaTime();
    Show();
    if (loop_ || time_ + 1e-9 < state_->length()) return;
    completed_ = true;
    // A listener may start the next animation; it must not see the list change under it.
    const auto listeners = listeners_;
    // Copied because a listener that calls SetAnimation overwrites name_, and the listeners after
    // it must still get the name that finished.
    const std::string finished = name_;
    for (const auto& listener : listeners) listener(finished);
}

void FrameAnimationGraphic::Show() {
    const auto count = static_cast<long long>(state_->frames.size());
    // At 10 frames per second, 0.45 s gives frame 4; with four frames a loop wraps to 0 and a
    // single pass stays on 3. The tiny addition keeps a time that rounds just under a frame
    // boundary from showing the previous frame.
    auto frame = static_cast<long long>(std::floor(time_ * state_->fps + 1e-9));
    frame = loop_ ? frame % count : std::min(frame, count - 1);
    gameObject().RequireComponent<platform::Image>().SetSprite(state_->frames[static_cast<std::size_t>(frame)]);
}

}  // namespace game
