#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/manager/TowerCallback.h"
#include "engine/world/BattleManagers.h"
#include "engine/world/BattleServices.h"
#include "engine/world/Entity.h"
#include "engine/world/EntityComponent.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace engine {

class IActivity;
class ICollisionListener;
class IDestroyListener;
class IPoolManager;

// The battle world: registers entities, lists them by class, destroys them at the end of
// each step, routes contacts to the collision listeners, runs the step's activities, and
// carries the battle's managers and services so that any component can reach them through
// its entity.
//
// The world does not own the managers or the services: the battle assembly that hands them
// over keeps them alive for as long as the world lives. The world owns its activities and
// listeners.
class IEntityManager {
public:
    // True when `component` is of class T or derived from it.
    using ClassMatcher = bool (*)(const platform::Component& component);

    virtual ~IEntityManager() = default;

    virtual const TowerCallback& LevelCallback() const = 0;
    virtual void SetLevelCallback(TowerCallback callback) = 0;

    // Null when unset or destroyed.
    virtual platform::Transform* CenterPoint() const = 0;
    virtual void SetCenterPoint(platform::Transform* point) = 0;
    virtual platform::Transform* LeftBasePoint() const = 0;
    virtual void SetLeftBasePoint(platform::Transform* point) = 0;
    virtual platform::Transform* RightBasePoint() const = 0;
    virtual void SetRightBasePoint(platform::Transform* point) = 0;

    // Filled by the battle assembly; see BattleManagers.
    virtual const BattleManagers& Managers() const = 0;
    // What the battle uses of the game's services.
    virtual const BattleServices& Services() const = 0;

    // Owned by the world.
    virtual IPoolManager& PoolManager() = 0;
    // The battle's root scene object; null once it is destroyed.
    virtual platform::GameObject* View() const = 0;
    // Every registered entity. Order is registration order until the first removal, which
    // moves the last entity into the freed place.
    virtual const std::vector<Entity*>& Entities() const = 0;

    // False, changing nothing, when the entity is registered already (here or elsewhere).
    virtual bool AddEntity(Entity& entity) = 0;
    // Unregisters at once; false, changing nothing, when this world does not hold the entity.
    virtual bool RemoveEntity(Entity& entity) = 0;
    // Tells the destroy listeners, first added first, then queues the entity for the next
    // destruction pass; reached through Entity::KillMe.
    virtual void MarkDestroy(Entity& entity) = 0;
    // The destruction pass, run once per step by the destruction activity.
    virtual void ProcessDestroy() = 0;

    // The registered entities whose class chain holds T. The list is the world's own and
    // changes as entities come and go: read it, never keep iterating it across a
    // registration. A class never registered gives a shared empty list.
    template <class T>
    const std::vector<Entity*>& FindEntities() {
        static_assert(std::is_base_of_v<Entity, T>, "FindEntities is for entity classes");
        return FindEntitiesOf(typeid(T), &Matches<T>);
    }
    // The components of class T of the registered entities; only FactionComponent, Updater,
    // HasBehavior and PointComponent are listed. Same lifetime rules as FindEntities.
    template <class T>
    const std::vector<EntityComponent*>& FindComponents() {
        static_assert(std::is_base_of_v<EntityComponent, T>, "FindComponents is for entity components");
        return FindComponentsOf(typeid(T), &Matches<T>);
    }

    // Counts the changes to every list that FindEntities and FindComponents return, so that a
    // caller who kept a copy of one can tell it is still the same without comparing them;
    // 0 when this manager cannot tell, and then the caller compares.
    virtual std::uint64_t ListChanges() const { return 0; }

    virtual void AddListener(std::unique_ptr<ICollisionListener> listener) = 0;
    virtual void AddActivity(std::unique_ptr<IActivity> activity) = 0;
    virtual void AddDestroyListener(std::unique_ptr<IDestroyListener> listener) = 0;

    // One fixed battle step of `delta` seconds: the level manager, then the activities from
    // the one added last to the one added first.
    virtual void Step(float delta) = 0;

protected:
    virtual const std::vector<Entity*>& FindEntitiesOf(std::type_index type, ClassMatcher matches) = 0;
    virtual const std::vector<EntityComponent*>& FindComponentsOf(std::type_index type, ClassMatcher matches) = 0;

private:
    template <class T>
    static bool Matches(const platform::Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
};

}  // namespace engine
