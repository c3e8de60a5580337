#pragma once

#include "engine/combat/IReloader.h"

namespace engine {

// Ready once `cooldown` seconds have gathered. It keeps counting while its weapon is idle, so
// the first shot after a pause comes at once; time beyond the cooldown is dropped by Reload.
class AutoReloader final : public IReloader {
public:
    explicit AutoReloader(float cooldown) : cooldown_(cooldown) {}

    float Progress() const override;
    bool IsReady() const override { return cooldown_ <= elapsed_; }
    bool Reload() override;
    void Update(float delta) override { elapsed_ += delta; }

    float Cooldown() const { return cooldown_; }
    float Elapsed() const { return elapsed_; }

private:
    float cooldown_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace engine
