/*
 * Copies the registered updaters into a reused array of references, then runs them in list order.
 */
#include "engine/world/UpdateActivity.h"

#include "engine/world/IEntityManager.h"
#include "engine/world/Updater.h"

namespace engine {

UpdateActivity::UpdateActivity(IEntityManager& manager) : manager_(manager) { items_.reserve(MaxInstances); }

void UpdateActivity::ProcessUpdate(float delta) {
    const auto& list = manager_.FindComponents<Updater>();
    if (list.empty()) return;
    // Also drops what a pass ended by an exception left behind.
    items_.clear();
    for (EntityComponent* component : list) items_.emplace_back(static_cast<Updater*>(component));
    for (const auto& item : items_) {
        // The reference reads null once an earlier callback has destroyed this updater.
        if (Updater* updater = item.Get()) updater->ProcessUpdate(delta);
    }
    items_.clear();
}

}  // namespace engine
