/*
 * Finds the tree in Awake and switches it to manual ticking, after which Tick drives it by
 * spending the gathered time in portions of TimeStep.
 */
#include "engine/world/HasBehavior.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/behavior/BehaviorTree.h"
#include "platform/core/GameObject.h"

namespace engine {

void HasBehavior::Awake() {
    behavior_ = gameObject().GetComponent<platform::BehaviorTree>();
    if (platform::BehaviorTree* tree = behavior_.Get()) tree->SetManualTicking(true);
    accumulatedTime_ = 0.0f;
}

void HasBehavior::Tick(float delta) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(timeStep_ > 0.0f)) {
        throw std::logic_error(
            fmt::format("HasBehavior on \"{}\": TimeStep must be positive, not {}", gameObject().name(), timeStep_));
    }
    accumulatedTime_ += delta;
    while (accumulatedTime_ >= timeStep_) {
        accumulatedTime_ -= timeStep_;
        // Without a tree the time is still used up, so it does not pile up.
        if (platform::BehaviorTree* tree = behavior_.Get()) tree->Tick();
    }
}

}  // namespace engine
