/*
 * Passes a component's life and world queries on to the Entity beside it; with no entity, queries
 * give null or false and commands do nothing.
 */
#include "engine/world/EntityComponent.h"

#include <utility>

#include "engine/world/Entity.h"
#include "platform/core/GameObject.h"

namespace engine {

Entity* EntityComponent::LookUpEntity() const {
    // A miss is remembered too, so an Entity added to the object after the first call is not
    // found.
    if (!entityLookedUp_) {
        entity_ = platform::Ref<Entity>(gameObject().GetComponent<Entity>());
        entityLookedUp_ = true;
    }
    return entity_.Get();
}

Entity* EntityComponent::GetEntity() { return LookUpEntity(); }

// Without as_const this overload would call itself endlessly.
IEntityManager* EntityComponent::EntityManager() { return std::as_const(*this).EntityManager(); }

IEntityManager* EntityComponent::EntityManager() const {
    const Entity* entity = LookUpEntity();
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
