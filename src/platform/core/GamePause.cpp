/*
 * Counts pause holds, stopping the clock at the first Take and restoring it at the last Release.
 * GamePause owns the shared state, and each Hold only watches it through a weak pointer.
 */
#include "platform/core/GamePause.h"

#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"

namespace platform {

struct GamePauseState {
    TimeState* time = nullptr;
    TweenManager* tweens = nullptr;
    int holds = 0;
};

GamePause::Hold& GamePause::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Release();
        state_ = std::move(other.state_);
    }
    return *this;
}

void GamePause::Hold::Release() {
    const std::shared_ptr<GamePauseState> state = state_.lock();
    // Dropped at once, so a second Release on the same hold cannot lower the count again.
    state_.reset();
    if (!state || state->holds == 0) return;
    if (--state->holds == 0) {
        state->time->timeScale = 1.0f;
        state->tweens->SetDefaultUnscaled(false);
    }
}

GamePause::GamePause(TimeState& time, TweenManager& tweens)
    : state_(std::make_shared<GamePauseState>(GamePauseState{&time, &tweens, 0})) {}

GamePause::~GamePause() = default;

GamePause::Hold GamePause::Take() {
    // With two holders the count goes 0, 1, 2, 1, 0, and only the first and last steps switch
    // anything.
    if (state_->holds++ == 0) {
        state_->time->timeScale = 0.0f;
        state_->tweens->SetDefaultUnscaled(true);
    }
    return Hold(state_);
}

int GamePause::holds() const { return state_->holds; }

}  // namespace platform
