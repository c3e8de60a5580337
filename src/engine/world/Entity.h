#pragma once

#include "engine/world/EntityClassInfo.h"
#include "vocabulary/EntityType.h"
#include "engine/world/IndexTree.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {

class IEntityManager;

// Base of every battle object: a behaviour on one scene object, registered in one world.
// Derived classes declare their base with ENGINE_ENTITY_CLASS so the world can list them by class.
class Entity : public platform::Component {
public:
    Entity() = default;
    ~Entity() override = default;

    static const EntityClassInfo& StaticClassInfo();
    virtual const EntityClassInfo& ClassInfo() const { return StaticClassInfo(); }

    EntityType Type() const { return type_; }
    void SetType(EntityType type) { type_ = type; }

    IndexTree& Index() { return index_; }
    const IndexTree& Index() const { return index_; }

    // The world this entity is registered in; null while unregistered.
    IEntityManager* EntityManager() const { return entityManager_; }
    void SetEntityManager(IEntityManager* manager) { entityManager_ = manager; }

    bool IsAlive() const { return isAlive_; }
    // Makes a dead entity alive again; false when it was alive.
    bool Resurrect();
    // Marks the entity for destruction at the end of the step; false when it was already dead,
    // so a life ends at most once. An unregistered entity only stops being alive.
    bool KillMe();

    // Units that keep a post in a formation override this to walk there.
    virtual void MoveToDefensePosition(platform::Vector3 /*position*/) {}

    // An entity whose scene object dies while still registered leaves its world at once, so
    // the world's lists never hold a destroyed entity.
    void OnDestroy() override;

private:
    EntityType type_ = EntityType::Unknown;
    IndexTree index_{};
    IEntityManager* entityManager_ = nullptr;
    bool isAlive_ = true;
};

}  // namespace engine
