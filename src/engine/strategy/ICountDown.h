#pragma once

namespace engine {

// A timer counted in battle time: a duration and the time elapsed so far, both in seconds.
class ICountDown {
public:
    virtual ~ICountDown() = default;

    // Elapsed over duration, at most 1.
    virtual float Progress() const = 0;
    // The elapsed time has reached the duration.
    virtual bool IsTimeEnd() const = 0;
    // Sets the duration; the elapsed time is kept.
    virtual void ResetTime(float value) = 0;
    // Lengthens the duration by `value` seconds.
    virtual void ExpanseTime(float value) = 0;
    virtual void Update(float delta) = 0;
    // Starts counting again from zero with the same duration.
    virtual void Reset() = 0;
};

}  // namespace engine
