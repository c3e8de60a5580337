/*
 * Leaves a ghost when its entity dies and hands it the report chosen by the subclass. If no ghost
 * can be made, Trigger makes that report itself, so the report is not lost with the ghost.
 */
#include "engine/components/GhostDropper.h"

#include <exception>
#include <utility>

#include "engine/combat/FactionComponent.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Prefab.h"

namespace engine {

void GhostDropper::SetGhostTemplate(std::shared_ptr<const platform::Prefab> ghostTemplate) {
    ghostTemplate_ = std::move(ghostTemplate);
}

void GhostDropper::Trigger() {
    Entity* entity = GetEntity();
    if (!entity) return;
    const auto* factionComponent = gameObject().GetComponent<FactionComponent>();
    // Without a FactionComponent the side is Unknown, which BossDropper's callback, for one,
    // ignores.
    const FactionType faction = factionComponent ? factionComponent->Faction() : FactionType::Unknown;
    IEntityManager* world = entity->EntityManager();
    Ghost::FallToDieCallback callback = EndCallback();

    if (!ghostTemplate_) {
        platform::Log::Error().error("{} on \"{}\" has no ghost template; no ghost is left", DropperName(),
                                     gameObject().name());
        if (callback) callback(faction, world);
        return;
    }
    try {
        Ghost& ghost = Ghost::Drop(*ghostTemplate_, *entity);
        // The callback is moved after Drop has succeeded. If Drop throws, it is still intact for
        // the catch block to call.
        if (callback) ghost.SetOnFallToDieCallback(faction, world, std::move(callback));
    } catch (const std::exception& error) {
        platform::Log::Error().error("{} on \"{}\" could not leave a ghost: {}", DropperName(), gameObject().name(),
                                     error.what());
        if (callback) callback(faction, world);
    }
}

}  // namespace engine
