#pragma once

#include "engine/strategy/ICountDown.h"

namespace engine {

// The plain timer: it counts whatever time it is given, with no end action of its own.
class AutoCountDown final : public ICountDown {
public:
    explicit AutoCountDown(float cooldown) : cooldown_(cooldown) {}

    // 1 for a timer of no length.
    float Progress() const override;
    bool IsTimeEnd() const override { return cooldown_ <= elapsed_; }
    void ResetTime(float value) override { cooldown_ = value; }
    void ExpanseTime(float value) override { cooldown_ += value; }
    void Update(float delta) override { elapsed_ += delta; }
    void Reset() override { elapsed_ = 0.0f; }

    float Cooldown() const { return cooldown_; }
    float Elapsed() const { return elapsed_; }

private:
    float cooldown_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace engine
