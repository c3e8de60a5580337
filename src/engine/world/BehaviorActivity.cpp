/*
 * Ticks every behavior the entity manager lists, once per update, working from its own copy of the
 * list.
 */
#include "engine/world/BehaviorActivity.h"

#include "engine/world/HasBehavior.h"
#include "engine/world/IEntityManager.h"

namespace engine {

BehaviorActivity::BehaviorActivity(IEntityManager& manager, float step) : manager_(manager), step_(step) {
    items_.reserve(MaxInstances);
}

void BehaviorActivity::ProcessUpdate(float delta) {
    const auto& list = manager_.FindComponents<HasBehavior>();
    if (list.empty()) return;
    items_.clear();
    // A tick may add or remove entities, so the loop below walks this copy and asks each reference
    // again for its behavior.
    for (EntityComponent* component : list) items_.emplace_back(static_cast<HasBehavior*>(component));
    for (const auto& item : items_) {
        if (HasBehavior* behavior = item.Get()) {
            // Set before the tick so that the behavior runs with the current step.
            behavior->SetTimeStep(step_);
            behavior->Tick(delta);
        }
    }
    items_.clear();
}

}  // namespace engine
