#pragma once

#include <cstddef>
#include <vector>

#include "engine/world/IActivity.h"
#include "platform/core/Ref.h"

namespace engine {

class HasBehavior;
class IEntityManager;

// Ticks every registered behaviour tree once per step.
class BehaviorActivity final : public IActivity {
public:
    // The working array is sized for this many trees; it grows, once, if more are registered.
    static constexpr std::size_t MaxInstances = 1000;

    // `step` is the seconds of battle time per tree tick, given to every tree before its tick.
    BehaviorActivity(IEntityManager& manager, float step);

    // Works on a copy of the world's list, so trees registered during the pass are first
    // ticked in the next step.
    void ProcessUpdate(float delta) override;

    float Step() const { return step_; }

private:
    IEntityManager& manager_;
    float step_ = 0.0f;
    // References: a task may destroy another entity's object outright during the pass.
    std::vector<platform::Ref<HasBehavior>> items_;
};

}  // namespace engine
