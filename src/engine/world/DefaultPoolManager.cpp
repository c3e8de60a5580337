/*
 * Creates and retires entity copies, choosing between a plain scene instance and a pool. A
 * template without a Poolable is instantiated directly; one with a Poolable is served by the pool
 * under its identifier, which is built on first use. Copies drawn from a pool are flagged, and
 * Destroy reads that flag to decide whether a copy goes back to its pool or is destroyed by the
 * platform.
 */
#include "engine/world/DefaultPoolManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/world/Poolable.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Instantiate.h"

namespace engine {

DefaultPoolManager::DefaultPoolManager(platform::Transform* parent) : parent_(parent) {}

Entity* DefaultPoolManager::InstantiateEntity(Entity& prototype) {
    auto* poolable = prototype.gameObject().GetComponent<Poolable>();
    if (!poolable) {
        platform::GameObject* object = platform::Instantiate(prototype.gameObject(), parent_.Get());
        return object->GetComponent<Entity>();
    }
    const std::string& key = poolable->PoolId();
    if (key.empty()) {
        throw std::logic_error(
            fmt::format("Poolable on template \"{}\" has no poolId", prototype.gameObject().name()));
    }
    // operator[] inserts a null pointer for a new identifier, so the null test below marks its
    // first use.
    auto& pool = pools_[key];
    if (!pool) pool = std::make_unique<ComponentPool<Entity>>(prototype, parent_.Get());
    Entity* copy = pool->Instantiate();
    // Without this flag Destroy would hand the copy to the platform instead of returning it to the
    // pool.
    copy->gameObject().GetComponent<Poolable>()->SetInstantiatedFromPool(true);
    // A reused copy may still be dead from its earlier life; on a living one this changes nothing.
    copy->Resurrect();
    return copy;
}

void DefaultPoolManager::Destroy(Entity& instance) {
    auto* poolable = instance.gameObject().GetComponent<Poolable>();
    // An instance can carry a Poolable without having come from a pool, so the component alone is
    // not enough to route it to one.
    if (!poolable || !poolable->InstantiatedFromPool()) {
        platform::Destroy(&instance.gameObject());
        return;
    }
    auto found = pools_.find(poolable->PoolId());
    if (found == pools_.end()) {
        throw std::logic_error(fmt::format("\"{}\" came from the pool \"{}\", which does not exist",
                                           instance.gameObject().name(), poolable->PoolId()));
    }
    found->second->Destroy(instance);
}

ComponentPool<Entity>* DefaultPoolManager::FindPool(std::string_view poolId) const {
    auto found = pools_.find(std::string(poolId));
    return found == pools_.end() ? nullptr : found->second.get();
}

}  // namespace engine
