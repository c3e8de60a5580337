/*
 * Holds the shared state of a battle: its registered entities, the lists for finding them by
 * class, the managers and base points that other code looks up, and the listeners and activities
 * it runs. Registration fills entities_ and, with the cache on, the class lists that the Find
 * methods read. Listeners, activities and the pool manager are owned here, while the other
 * managers are borrowed. Marked entities wait in one of two queues, chosen by destroying_, until
 * ProcessDestroy deals with them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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

// An entity belongs to at most one manager at a time, because its list positions are stored on the
// entity itself. Registered entities are held by plain pointer and must be unregistered before
// their objects go away.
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

    // The managers from here to the booster manager are stored as given and never deleted here.
    // Each is null until set and may be set back to null; whoever sets one must keep it alive or
    // clear it.
    ILevelManager* LevelManager() const override { return levelManager_; }
    void SetLevelManager(ILevelManager* manager) override { levelManager_ = manager; }
    IControlManager* ControlManager() const override { return controlManager_; }
    void SetControlManager(IControlManager* manager) override { controlManager_ = manager; }
    IControlManager* EnemyControlManager() const override { return enemyControlManager_; }
    void SetEnemyControlManager(IControlManager* manager) override { enemyControlManager_ = manager; }
    IPositionManager* PositionManager() const override { return positionManager_; }
    void SetPositionManager(IPositionManager* manager) override { positionManager_ = manager; }
    IPositionManager* EnemyPositionManager() const override { return enemyPositionManager_; }
    void SetEnemyPositionManager(IPositionManager* manager) override { enemyPositionManager_ = manager; }
    IPositionManager* TowerPositionManager() const override { return towerPositionManager_; }
    void SetTowerPositionManager(IPositionManager* manager) override { towerPositionManager_ = manager; }
    IPositionManager* EnemyTowerPositionManager() const override { return enemyTowerPositionManager_; }
    void SetEnemyTowerPositionManager(IPositionManager* manager) override { enemyTowerPositionManager_ = manager; }
    IMineManager* MineManager() const override { return mineManager_; }
    void SetMineManager(IMineManager* manager) override { mineManager_ = manager; }
    IFactionManager* AllyManager() const override { return allyManager_; }
    void SetAllyManager(IFactionManager* manager) override { allyManager_ = manager; }
    IFactionManager* EnemyManager() const override { return enemyManager_; }
    void SetEnemyManager(IFactionManager* manager) override { enemyManager_ = manager; }
    IGoldManager* GoldManager() const override { return goldManager_; }
    void SetGoldManager(IGoldManager* manager) override { goldManager_ = manager; }
    IFightManager* FightManager() const override { return fightManager_; }
    void SetFightManager(IFightManager* manager) override { fightManager_ = manager; }
    IFightManager* PrepairManager() const override { return prepairManager_; }
    void SetPrepairManager(IFightManager* manager) override { prepairManager_ = manager; }
    ISkillManager* skillManager() const override { return skillManager_; }
    void SetSkillManager(ISkillManager* manager) override { skillManager_ = manager; }
    IBoosterManager* boosterManager() const override { return boosterManager_; }
    void SetBoosterManager(IBoosterManager* manager) override { boosterManager_ = manager; }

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

    // Takes ownership and throws std::invalid_argument on null. There is no way to remove a
    // listener, so it lives as long as the manager; the same holds for activities.
    void AddListener(std::unique_ptr<ICollisionListener> listener) override;
    void AddActivity(std::unique_ptr<IActivity> activity) override;

    void Step(float delta) override;

    // The two handlers that every registered collision detector reports to.
    const CollisionBegin& CollisionBeginHandler() const { return collisionBegin_; }
    // Both handlers refer to this manager, so a copy of either must not be called after the
    // manager is gone.
    const CollisionEnd& CollisionEndHandler() const { return collisionEnd_; }

protected:
    // Both return references to vectors kept in this object, so a caller must not hold one beyond
    // the manager's life.
    const std::vector<Entity*>& FindEntitiesOf(std::type_index type, ClassMatcher matches) override;
    const std::vector<EntityComponent*>& FindComponentsOf(std::type_index type, ClassMatcher matches) override;

private:
    // Used only with the cache on. RemoveFromCache must see the same class names in the same order
    // as AddToCache did, because the index slots follow that order.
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

    // Supplies the names used as keys in the cache maps, for single classes and for an entity's
    // whole tree.
    TypeCache typeCache_;
    // Class name -> registered entities whose chain holds that class.
    std::unordered_map<std::string, std::vector<Entity*>> cacheEntities_;
    // Class name -> cached components of registered entities.
    std::unordered_map<std::string, std::vector<EntityComponent*>> cacheComponents_;
    // Results of finding with the cache off, one per class asked for.
    std::unordered_map<std::type_index, std::vector<Entity*>> scannedEntities_;
    // One vector per class, so searching for one class leaves the results for another untouched.
    std::unordered_map<std::type_index, std::vector<EntityComponent*>> scannedComponents_;
    // Returned when a class has no list, so a lookup never adds an empty entry to the cache maps.
    const std::vector<Entity*> noEntities_;
    const std::vector<EntityComponent*> noComponents_;

    // Built once in the constructor and copied into each detector at registration, so assigning a
    // new function here would not reach entities already registered.
    CollisionBegin collisionBegin_;
    CollisionEnd collisionEnd_;
    std::vector<std::unique_ptr<ICollisionListener>> listeners_;
    std::vector<std::unique_ptr<IActivity>> activities_;

    ILevelManager* levelManager_ = nullptr;
    IControlManager* controlManager_ = nullptr;
    IControlManager* enemyControlManager_ = nullptr;
    IPositionManager* positionManager_ = nullptr;
    IPositionManager* enemyPositionManager_ = nullptr;
    IPositionManager* towerPositionManager_ = nullptr;
    IPositionManager* enemyTowerPositionManager_ = nullptr;
    IMineManager* mineManager_ = nullptr;
    IFactionManager* allyManager_ = nullptr;
    IFactionManager* enemyManager_ = nullptr;
    IGoldManager* goldManager_ = nullptr;
    IFightManager* fightManager_ = nullptr;
    IFightManager* prepairManager_ = nullptr;
    ISkillManager* skillManager_ = nullptr;
    IBoosterManager* boosterManager_ = nullptr;

    // Created in the constructor under the view's transform, or with a null parent when there is
    // no view.
    std::unique_ptr<DefaultPoolManager> poolManager_;

    // An entity's position here equals slot 0 of its index; each change to the list must keep the
    // two in step.
    std::vector<Entity*> entities_;
    // References, because a marked entity's object may be destroyed by other code before the pass.
    std::vector<platform::Ref<Entity>> toBeDestroyEntities_;
    // Filled only while destroying_ is set, and merged into the main queue at the start of the
    // next pass.
    std::vector<platform::Ref<Entity>> pendingEntities_;
    // Fixed at construction: entities registered without the cache have no class-list slots, so
    // switching midway would leave the lists incomplete.
    bool cache_ = true;
    bool destroying_ = false;
};

}  // namespace engine
