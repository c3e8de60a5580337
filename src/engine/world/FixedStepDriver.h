#pragma once

namespace engine {

class IEntityManager;

// Advances the world in fixed steps of battle time, whatever the frame time.
class FixedStepDriver final {
public:
    // Exactly this single-precision value; both the step and the behaviour tick use it.
    static constexpr float kStep = 0.016666668f;

    explicit FixedStepDriver(IEntityManager& world);

    // Adds one frame of `delta` seconds and runs as many world steps as the total allows
    // (no cap); the remainder carries over to the next frame.
    void Step(float delta);

    float AccumulatedTime() const { return accumulatedTime_; }

private:
    IEntityManager& world_;
    float accumulatedTime_ = 0.0f;
};

}  // namespace engine
