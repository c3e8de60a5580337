/*
 * Turns accumulated play time into a frame index of the current state and hands that frame's
 * picture to the sprite when the index changes. Update feeds Advance, which scales the time by
 * speed and calls PushFrame; entering a state or enabling the component resets shownFrame_ to
 * force a push. The state is a raw pointer into the controller, which the shared pointer keeps
 * alive.
 */
#include "platform/render/Animator.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/AnimatorError.h"
#include "platform/render/AnimatorState.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {

const std::string kNone;

}  // namespace

void Animator::SetRuntimeController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Cleared along with the controller, since the old state may be freed with it; without a
    // default state the animator stays stateless.
    state_ = nullptr;
    stateName_.clear();
    time_ = 0.0;
    shownFrame_ = -1;
    if (controller_ && !controller_->defaultState().empty()) {
        Enter(controller_->defaultState(), controller_->GetState(controller_->defaultState()));
    }
}

void Animator::SetController(const std::string& path) { SetRuntimeController(AnimatorController::Load(path)); }

void Animator::Play(std::string_view state) {
    if (!controller_) {
        throw AnimatorError(fmt::format("animator on \"{}\" has no controller to play state \"{}\" from",
                                        gameObject().name(), state));
    }
    if (state_ && state == stateName_) return;
    // Looked up before anything changes, so an unknown name throws and the current state plays on.
    const AnimatorState& found = controller_->GetState(state);
    Enter(std::string(state), found);
}

void Animator::Enter(const std::string& name, const AnimatorState& state) {
    state_ = &state;
    stateName_ = name;
    time_ = 0.0;
    shownFrame_ = -1;
    PushFrame();
}

void Animator::OnEnable() {
    shownFrame_ = -1;
    PushFrame();
}

float Animator::normalizedTime() const {
    if (!state_) return 0.0f;
    // With 4 frames at 10 fps, 1 second gives 10 / 4 = 2.5 passes.
    return static_cast<float>(time_ * state_->fps / static_cast<double>(state_->frames.size()));
}

int Animator::currentFrameIndex() const {
    if (!state_) return 0;
    const auto count = static_cast<long long>(state_->frames.size());
    // A tiny tolerance keeps 0.1 + 0.1 + ... from landing just short of a frame boundary.
    const auto passed = static_cast<long long>(std::floor(time_ * state_->fps + 1e-9));
    // After 10 frames of a 4-frame state, looping shows index 2 and non-looping stays on 3. Adding
    // count keeps a negative remainder in range: -1 becomes 3.
    if (state_->loop) return static_cast<int>(((passed % count) + count) % count);
    return static_cast<int>(passed < 0 ? 0 : (passed >= count ? count - 1 : passed));
}

const std::string& Animator::currentFrame() const {
    if (!state_) return kNone;
    return state_->frames[static_cast<size_t>(currentFrameIndex())];
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        throw std::invalid_argument(fmt::format("Animator: speed {} must be 0 or more", speed));
    }
    speed_ = speed;
}

void Animator::Advance(float seconds) {
    if (!state_) return;
    time_ += static_cast<double>(seconds) * static_cast<double>(speed_);
    PushFrame();
}

void Animator::Update() { Advance(useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::PushFrame() {
    if (!state_) return;
    const int frame = currentFrameIndex();
    if (frame == shownFrame_) return;
    // Recorded even without a SpriteRenderer, so one added later gets its picture at the next
    // frame change.
    shownFrame_ = frame;
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetSprite(currentFrame());
}

}  // namespace platform
