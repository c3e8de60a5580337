#pragma once

#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"

namespace platform {
class BehaviorTree;
}

namespace engine {

// Ticks the behaviour tree on its scene object in fixed steps of battle time; the tree never
// ticks itself.
class HasBehavior final : public EntityComponent {
public:
    static constexpr float kDefaultTimeStep = 0.016666668f;

    // Seconds of battle time per tree tick; the behaviour activity sets it every step.
    float TimeStep() const { return timeStep_; }
    void SetTimeStep(float seconds) { timeStep_ = seconds; }

    // Adds `delta` seconds and ticks the tree once for every whole TimeStep gathered.
    // Throws std::logic_error when TimeStep is not positive, which would tick forever.
    void Tick(float delta);

    float AccumulatedTime() const { return accumulatedTime_; }
    // Null when the scene object carries no tree.
    platform::BehaviorTree* Behavior() const { return behavior_.Get(); }

    void Awake() override;

private:
    float accumulatedTime_ = 0.0f;
    float timeStep_ = kDefaultTimeStep;
    platform::Ref<platform::BehaviorTree> behavior_{};
};

}  // namespace engine
