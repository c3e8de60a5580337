/*
 * Declares a booster that ties an effect on one unit kind to a timer it owns. The owner sets the
 * callbacks, calls BeginBoost, and then passes every time step to Update, which does nothing
 * unless the booster is counting. The duration can be changed at any moment, because those calls
 * go straight to the timer.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/strategy/IBooster.h"
#include "engine/strategy/ICountDown.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/IDBooster.h"

namespace engine {

// A timed effect for one unit kind, reported through three callbacks: when it switches on,
// every step while it counts (its progress, 0 to 1), and once when its time is up.
class CountDownBooster final : public IBooster {
public:
    using BoostCallback = std::function<void(BoosterType, IDBooster, EntityType, std::int32_t amount)>;
    using TimeEndCallback = std::function<void(BoosterType, IDBooster, EntityType)>;
    using ProcessCallback = std::function<void(BoosterType, float progress)>;

    // Throws std::invalid_argument without a timer.
    CountDownBooster(BoosterType boosterType, IDBooster idBooster, std::unique_ptr<ICountDown> countDown,
                     EntityType entityType, std::int32_t amount);

    BoosterType Type() const override { return type_; }
    IDBooster Id() const { return id_; }
    EntityType Target() const { return entityType_; }
    std::int32_t Amount() const { return amount_; }
    // The reference is valid only while this booster lives.
    const ICountDown& CountDown() const { return *countDown_; }

    bool IsCounting() const override { return isCounting_; }
    void ResetTime(float value) override { countDown_->ResetTime(value); }
    // With an AutoCountDown of 10 seconds and 4 elapsed, adding 10 makes the end 20, so progress
    // falls from 0.4 to 0.2.
    void ExpanseTime(float value) override { countDown_->ExpanseTime(value); }
    bool BeginBoost() override;
    bool EndBoost() override;
    void Update(float delta) override;

    void SetBoostCallback(BoostCallback callback) { boostCallback_ = std::move(callback); }
    void SetTimeEndCallback(TimeEndCallback callback) { timeEndCallback_ = std::move(callback); }
    void SetProcessCallbackk(ProcessCallback callback) { processCallback_ = std::move(callback); }

private:
    // Never null once constructed, so the methods use it unchecked.
    std::unique_ptr<ICountDown> countDown_;
    EntityType entityType_;
    std::int32_t amount_ = 0;
    // True from BeginBoost until the time is up or EndBoost is called.
    bool isCounting_ = false;
    BoostCallback boostCallback_{};
    TimeEndCallback timeEndCallback_{};
    ProcessCallback processCallback_{};
    BoosterType type_;
    IDBooster id_;
};

}  // namespace engine
