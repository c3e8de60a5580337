#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/world/IEntityManager.h"
#include "engine/world/TypeCache.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class PhysicsWorld;
}

namespace engine {

// Only declared here, so code that needs the full type, such as the destructor that deletes the
// pool manager, has to stay in the source file.
class DefaultPoolManager;

class DefaultEntityManager final : public IEntityManager {
public:
    // The contact handlers handed to every registered entity's collision detector.
    using CollisionBegin = std::function<void(Entity& entity, Entity& otherEntity, platform::Vector2 position)>;
    using CollisionEnd = std::function<void(Entity& entity, Entity& otherEntity)>;

    // `view` is the battle's root object (projectiles go under it). `physics` is kept for the
    // battle's code and not used by the world. With `cache` off, finding scans the
    // registered entities instead of reading the class lists.
    DefaultEntityManager(platform::GameObject* view, platform::PhysicsWorld* physics, TowerCallback levelCallback,
                         platform::Transform* centerPoint, platform::Transform* leftBasePoint,
                         platform::Transform* rightBasePoint, bool cache);
    // Entities still registered are let go: they end up unregistered, with no world.
    ~DefaultEntityManager() override;
    // The contact handlers capture `this` and registered entities point back to their manager, so
    // a copy would leave both referring to the original. Deleting these also rules out moving.
    DefaultEntityManager(const DefaultEntityManager&) = delete;
    DefaultEntityManager& operator=(const DefaultEntityManager&) = delete;

    const TowerCallback& LevelCallback() const override { return levelCallback_; }
    void SetLevelCallback(TowerCallback callback) override { levelCallback_ = std::move(callback); }

    // The base points are held as references, so a getter gives null once the transform is
    // destroyed, and callers have to check.
    platform::Transform* CenterPoint() const override { return centerPoint_.Get(); }
    void SetCenterPoint(platform::Transform* point) override { centerPoint_ = point; }
    platform::Transform* LeftBasePoint() const override { return leftBasePoint_.Get(); }
    void SetLeftBasePoint(platform::Transform* point) override { leftBasePoint_ = point; }
    platform::Transform* RightBasePoint() const override { return rightBasePoint_.Get(); }
    void SetRightBasePoint(platform::Transform* point) override { rightBasePoint_ = point; }

    const BattleManagers& Managers() const override { return managers_; }
    // For the battle assembly (and tests) to fill.
    BattleManagers& Managers() { return managers_; }
    const BattleServices& Services() const override { return services_; }
    BattleServices& Services() { return services_; }

    IPoolManager& PoolManager() override;
    platform::GameObject* View() const override { return view_.Get(); }
    // The order is not stable: removing an entity moves the last one into its place. Adding or
    // removing during iteration can therefore skip entries or invalidate iterators.
    const std::vector<Entity*>& Entities() const override { return entities_; }
    platform::PhysicsWorld* Physics() const { return physics_; }

    // Returns false, with nothing changed, when the entity is already registered.
    bool AddEntity(Entity& entity) override;
    // Returns false when the entity is not in this manager's list. The object itself is left
    // alone, so this alone neither pools nor destroys it.
    bool RemoveEntity(Entity& entity) override;
    // Only queues the entity, which can still be found and still gets contacts until
    // ProcessDestroy reaches it.
    void MarkDestroy(Entity& entity) override;
    // Completes the queued kills; those marked while it runs wait for the next call.
    void ProcessDestroy() override;

    void AddListener(std::unique_ptr<ICollisionListener> listener) override;
    void AddActivity(std::unique_ptr<IActivity> activity) override;
    void AddDestroyListener(std::unique_ptr<IDestroyListener> listener) override;

    void Step(float delta) override;

    // The two handlers that every registered collision detector reports to.
    const CollisionBegin& CollisionBeginHandler() const { return collisionBegin_; }
    // Both handlers refer to this manager, so a copy of either must not be called after the
    // manager is gone.
    const CollisionEnd& CollisionEndHandler() const { return collisionEnd_; }

    std::uint64_t ListChanges() const override { return cache_ ? listChanges_ : 0; }

protected:
    // Both return references to vectors kept in this object, so a caller must not hold one beyond
    // the manager's life.
    const std::vector<Entity*>& FindEntitiesOf(std::type_index type, ClassMatcher matches) override;
    const std::vector<EntityComponent*>& FindComponentsOf(std::type_index type, ClassMatcher matches) override;

private:
    template <class List>
    const List& ListByType(std::vector<std::pair<const char*, const List*>>& known,
                           std::unordered_map<std::string, List>& lists, std::type_index type);
    void AddToCache(Entity& entity);
    void RemoveFromCache(Entity& entity);
    // The first component of each cached kind on the entity's object (null where it has none).
    std::vector<EntityComponent*> CachedComponentsOf(const Entity& entity) const;

    TowerCallback levelCallback_;
    platform::Ref<platform::GameObject> view_;
    platform::PhysicsWorld* physics_ = nullptr;
    platform::Ref<platform::Transform> centerPoint_;
    platform::Ref<platform::Transform> leftBasePoint_;
    platform::Ref<platform::Transform> rightBasePoint_;

    TypeCache typeCache_;
    // Class name -> registered entities whose chain holds that class.
    std::unordered_map<std::string, std::vector<Entity*>> cacheEntities_;
    // Class name -> cached components of registered entities.
    std::unordered_map<std::string, std::vector<EntityComponent*>> cacheComponents_;
    // The lists above by the name string of the type asked for, which is one per type: finding
    // by class then costs a short walk instead of hashing two names. Lists are never removed.
    std::vector<std::pair<const char*, const std::vector<Entity*>*>> entitiesByType_;
    std::vector<std::pair<const char*, const std::vector<EntityComponent*>*>> componentsByType_;
    // Results of finding with the cache off, one per class asked for.
    std::unordered_map<std::type_index, std::vector<Entity*>> scannedEntities_;
    std::unordered_map<std::type_index, std::vector<EntityComponent*>> scannedComponents_;

    CollisionBegin collisionBegin_;
    CollisionEnd collisionEnd_;
    std::vector<std::unique_ptr<ICollisionListener>> listeners_;
    std::vector<std::unique_ptr<IActivity>> activities_;
    std::vector<std::unique_ptr<IDestroyListener>> destroyListeners_;

    BattleManagers managers_;
    BattleServices services_;

    // Created in the constructor under the view's transform, or with a null parent when there is
    // no view.
    std::unique_ptr<DefaultPoolManager> poolManager_;

    std::vector<Entity*> entities_;
    // References, because a marked entity's object may be destroyed by other code before the pass.
    std::vector<platform::Ref<Entity>> toBeDestroyEntities_;
    std::vector<platform::Ref<Entity>> pendingEntities_;
    bool cache_ = true;
    std::uint64_t listChanges_ = 1;
    bool destroying_ = false;
};

}  // namespace engine
