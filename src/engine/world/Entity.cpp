/*
 * Keeps an entity's life flag in step with its world: KillMe clears the flag and queues the
 * entity, while OnDestroy unregisters it directly.
 */
#include "engine/world/Entity.h"

#include "engine/world/IEntityManager.h"

namespace engine {

const EntityClassInfo& Entity::StaticClassInfo() {
    static const EntityClassInfo info{&typeid(Entity), nullptr};
    return info;
}

bool Entity::Resurrect() {
    if (isAlive_) return false;
    isAlive_ = true;
    return true;
}

bool Entity::KillMe() {
    if (!isAlive_) return false;
    // Cleared before MarkDestroy, so a nested KillMe returns false and cannot queue the entity
    // twice.
    isAlive_ = false;
    if (entityManager_) entityManager_->MarkDestroy(*this);
    return true;
}

void Entity::OnDestroy() {
    // With -1 in index slot 0 the removal is skipped, even if a manager is still set.
    if (entityManager_ && index_.Get(0) != -1) entityManager_->RemoveEntity(*this);
}

}  // namespace engine
