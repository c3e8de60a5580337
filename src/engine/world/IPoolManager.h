#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/world/Entity.h"

namespace engine {

// The world's pools, one per pool identifier, made on first use.
class IPoolManager {
public:
    virtual ~IPoolManager() = default;

    // A live copy of the template entity (its scene object and all): from its pool, alive and
    // marked as pooled, when the template has a Poolable; a plain new copy otherwise.
    virtual Entity* InstantiateEntity(Entity& prototype) = 0;
    // Returns a pooled copy to its pool; destroys the scene object of any other entity.
    virtual void Destroy(Entity& instance) = 0;

    template <class T>
    T* Instantiate(T& prototype) {
        static_assert(std::is_base_of_v<Entity, T>, "pools hold entities");
        Entity* copy = InstantiateEntity(prototype);
        auto* typed = dynamic_cast<T*>(copy);
        // A pool keeps the first template seen under its identifier, which may be of another class.
        if (copy && !typed) throw std::logic_error("IPoolManager: the pool for this template hands out another entity class");
        return typed;
    }
};

}  // namespace engine
