#pragma once

#include "platform/math/Vector2.h"

namespace engine {

class Entity;
class IEntityManager;

// One contact rule of the battle. `entity` is the one whose detector reported the contact,
// `otherEntity` the one it touched; both are alive when the listener is called.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    // `position` is in world units.
    virtual void OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 position,
                                    IEntityManager& manager) = 0;
    virtual void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) = 0;
};

}  // namespace engine
