#pragma once

#include "vocabulary/FactionType.h"

namespace engine {

class Entity;
class IEntityCreator;
class IEntityManager;

// Makes configured entities of one template for a side. The caller registers them.
class IProvider {
public:
    virtual ~IProvider() = default;
    // `entityCreator` holds the kind's numbers; it may be null for providers that use none.
    virtual Entity* CreateInstance(IEntityManager& manager, FactionType factionType,
                                   const IEntityCreator* entityCreator) = 0;
    // Configures an existing entity as CreateInstance configures a new one.
    virtual void SetDefaultConfig(FactionType factionType, Entity& entity, const IEntityCreator* entityCreator) = 0;
};

}  // namespace engine
