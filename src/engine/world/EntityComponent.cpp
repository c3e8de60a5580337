/*
 * Lets a component reach its entity, and through it the world and the life state. The other
 * methods go through GetEntity; without an entity the queries give null or false and the commands
 * do nothing.
 */
#include "engine/world/EntityComponent.h"

#include "engine/world/Entity.h"
#include "platform/core/GameObject.h"

namespace engine {

Entity* EntityComponent::GetEntity() {
    if (!entityLookedUp_) {
        entity_ = platform::Ref<Entity>(gameObject().GetComponent<Entity>());
        // Set even when nothing was found, so an entity added to the scene object later is not
        // picked up.
        entityLookedUp_ = true;
    }
    return entity_.Get();
}

IEntityManager* EntityComponent::EntityManager() {
    Entity* entity = GetEntity();
    return entity ? entity->EntityManager() : nullptr;
}

bool EntityComponent::IsAlive() {
    Entity* entity = GetEntity();
    return entity && entity->IsAlive();
}

void EntityComponent::Resurrect() {
    if (Entity* entity = GetEntity()) entity->Resurrect();
}

void EntityComponent::KillMe() {
    if (Entity* entity = GetEntity()) entity->KillMe();
}

}  // namespace engine
