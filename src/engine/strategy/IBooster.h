#pragma once

#include "vocabulary/BoosterType.h"

namespace engine {

// A timed booster effect: switched on by BeginBoost, counted down in battle steps and
// switched off when its time is up.
class IBooster {
public:
    virtual ~IBooster() = default;

    // The booster kind that started it.
    virtual BoosterType Type() const = 0;
    // The effect is on and its timer runs.
    virtual bool IsCounting() const = 0;
    // Sets the duration in seconds; the time already counted is kept.
    virtual void ResetTime(float value) = 0;
    // Lengthens the duration by `value` seconds.
    virtual void ExpanseTime(float value) = 0;
    // Switches the effect on and counts from zero; false, changing nothing, while counting.
    virtual bool BeginBoost() = 0;
    // Stops counting without reporting; false when it was not counting.
    virtual bool EndBoost() = 0;
    // One battle step of `delta` seconds.
    virtual void Update(float delta) = 0;
};

}  // namespace engine
