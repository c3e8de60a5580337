#pragma once

namespace engine {

class Entity;
class IEntityManager;

// Told by the world each time an entity is marked for destruction, before it is queued.
class IDestroyListener {
public:
    virtual ~IDestroyListener() = default;

    virtual void OnMarkDestroy(Entity& entity, IEntityManager& world) = 0;
};

}  // namespace engine
