#pragma once

#include "engine/world/IndexTree.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Entity;
class IEntityManager;

// Base of every behaviour that lives next to an Entity on the same scene object.
class EntityComponent : public platform::Component {
public:
    // Slot 0: position in the world's list of this component's class (cached kinds only).
    using IndexTree = BasicIndexTree<3>;

    EntityComponent() = default;
    ~EntityComponent() override = default;

    // The entity on the same scene object, looked up on the first call only; null if there
    // is none or once it has been destroyed.
    Entity* GetEntity();
    // The entity's world; null while the entity is unregistered.
    IEntityManager* EntityManager();
    IEntityManager* EntityManager() const;
    bool IsAlive();
    void Resurrect();
    void KillMe();

    IndexTree& Index() { return index_; }
    const IndexTree& Index() const { return index_; }

private:
    Entity* LookUpEntity() const;

    // The lookup is a cache, so const callers may fill it.
    mutable platform::Ref<Entity> entity_{};
    mutable bool entityLookedUp_ = false;
    IndexTree index_{};
};

}  // namespace engine
