#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/world/ComponentPool.h"
#include "engine/world/Entity.h"
#include "engine/world/IPoolManager.h"
#include "platform/core/Ref.h"

namespace engine {

// The world's pools, keyed by the Poolable pool identifier. The first template seen under an
// identifier fixes that pool's template. Pools live as long as the manager.
class DefaultPoolManager final : public IPoolManager {
public:
    // Every copy, pooled or not, is built under `parent` (a scene root when null).
    explicit DefaultPoolManager(platform::Transform* parent);

    // Throws std::logic_error when the template's Poolable has an empty pool identifier.
    Entity* InstantiateEntity(Entity& prototype) override;
    // Throws std::logic_error for a pooled copy whose pool does not exist.
    void Destroy(Entity& instance) override;

    // The pool under `poolId`; null before its first use.
    ComponentPool<Entity>* FindPool(std::string_view poolId) const;

private:
    platform::Ref<platform::Transform> parent_;
    std::unordered_map<std::string, std::unique_ptr<ComponentPool<Entity>>> pools_;
};

}  // namespace engine
