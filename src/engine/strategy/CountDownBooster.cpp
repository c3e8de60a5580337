/*
 * Runs one timed effect: BeginBoost announces it and starts the timer, Update advances it and
 * reports its end, and EndBoost stops it early without calling the time-end callback.
 */
#include "engine/strategy/CountDownBooster.h"

#include <stdexcept>
#include <utility>

namespace engine {

CountDownBooster::CountDownBooster(BoosterType boosterType, IDBooster idBooster, std::unique_ptr<ICountDown> countDown,
                                   EntityType entityType, std::int32_t amount)
    : countDown_(std::move(countDown)), entityType_(entityType), amount_(amount), type_(boosterType), id_(idBooster) {
    if (!countDown_) throw std::invalid_argument("CountDownBooster needs a timer");
}

bool CountDownBooster::BeginBoost() {
    if (isCounting_) return false;
    if (boostCallback_) boostCallback_(type_, id_, entityType_, amount_);
    // Clears the elapsed time; a new duration has to be set through ResetTime.
    countDown_->Reset();
    isCounting_ = true;
    return true;
}

bool CountDownBooster::EndBoost() {
    if (!isCounting_) return false;
    isCounting_ = false;
    return true;
}

void CountDownBooster::Update(float delta) {
    if (!isCounting_) return;
    countDown_->Update(delta);
    if (processCallback_) processCallback_(type_, countDown_->Progress());
    if (countDown_->IsTimeEnd()) {
        // Cleared before the callback, so that a listener may begin the boost again from inside
        // it.
        isCounting_ = false;
        if (timeEndCallback_) timeEndCallback_(type_, id_, entityType_);
    }
}

}  // namespace engine
