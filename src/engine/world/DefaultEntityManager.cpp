/*
 * Keeps the register of a battle's entities and drives its steps, contact reports and deaths. Each
 * entity records its own position in every list that holds it, so adding and removing take no
 * search; slot 0 is the main list and later slots are the per-type lists. Lookups by type read
 * those cached lists, or scan all entities when the cache is off. Deaths take two stages:
 * MarkDestroy queues an entity, and ProcessDestroy later fires its kill triggers, unregisters it
 * and pools or destroys its object.
 */
#include "engine/world/DefaultEntityManager.h"

#include <stdexcept>
#include <utility>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/PointComponent.h"
#include "engine/components/KillTrigger.h"
#include "engine/manager/ILevelManager.h"
#include "engine/world/CollisionDetector.h"
#include "engine/world/DefaultPoolManager.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/IActivity.h"
#include "engine/world/ICollisionListener.h"
#include "engine/world/IDestroyListener.h"
#include "engine/world/Poolable.h"
#include "engine/world/Updater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

// Appends `item` and records its position; the position doubles as the item's index slot.
template <class T>
std::int32_t Append(std::vector<T*>& list, T* item) {
    list.push_back(item);
    return static_cast<std::int32_t>(list.size() - 1);
}

// Takes the item at `index` out by moving the last item into its place. Returns the moved
// item (null when the removed one was last) so the caller can update its recorded index.
template <class T>
T* SwapRemove(std::vector<T*>& list, std::int32_t index) {
    const auto i = static_cast<std::size_t>(index);
    T* moved = nullptr;
    // With [A, B, C] and index 0, C moves to the front, the list becomes [C, B] and C is returned
    // so that its index can be set to 0. List order is therefore not kept.
    if (i + 1 != list.size()) {
        moved = list.back();
        list[i] = moved;
    }
    list.pop_back();
    return moved;
}

// Checks the recorded index against the list itself, so -1, an index past the end or one that now
// belongs to another item all count as not listed.
template <class T>
bool Holds(const std::vector<T*>& list, std::int32_t index, const T* item) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() && list[static_cast<std::size_t>(index)] == item;
}

}  // namespace

DefaultEntityManager::DefaultEntityManager(platform::GameObject* view, platform::PhysicsWorld* physics,
                                           TowerCallback levelCallback, platform::Transform* centerPoint,
                                           platform::Transform* leftBasePoint, platform::Transform* rightBasePoint,
                                           bool cache)
    : levelCallback_(std::move(levelCallback)),
      view_(view),
      physics_(physics),
      centerPoint_(centerPoint),
      leftBasePoint_(leftBasePoint),
      rightBasePoint_(rightBasePoint),
      poolManager_(std::make_unique<DefaultPoolManager>(view ? &view->transform() : nullptr)),
      cache_(cache) {
    // Both callbacks are built once and copied into each entity's detector, serving triggers and
    // collisions alike. They capture this world, so they must be cleared before it goes away.
    collisionBegin_ = [this](Entity& entity, Entity& otherEntity, platform::Vector2 position) {
        // The count is taken before the loop, so a listener added during a report first hears the
        // next one.
        const std::size_t n = listeners_.size();
        for (std::size_t i = n; i-- > 0;) listeners_[i]->OnCollisionEntered(entity, otherEntity, position, *this);
    };
    collisionEnd_ = [this](Entity& entity, Entity& otherEntity) {
        const std::size_t n = listeners_.size();
        for (std::size_t i = n; i-- > 0;) listeners_[i]->OnCollisionExited(entity, otherEntity, *this);
    };
}

// Entities can outlive the world, so their recorded positions, their detectors' callbacks and
// their world pointer are all cleared here. Updaters are not ended on this path.
DefaultEntityManager::~DefaultEntityManager() {
    for (Entity* entity : entities_) {
        for (EntityComponent* component : CachedComponentsOf(*entity)) {
            if (component) component->Index().Reset();
        }
        if (auto* detector = entity->gameObject().GetComponent<CollisionDetector>()) {
            detector->SetTriggerEntered({}).SetTriggerExited({}).SetCollisionEntered({}).SetCollisionExited({});
        }
        entity->Index().Reset();
        entity->SetEntityManager(nullptr);
    }
}

IPoolManager& DefaultEntityManager::PoolManager() { return *poolManager_; }

// The only component kinds the cache lists, at most one of each per entity, with null for a
// missing one. With the cache on, a lookup of any other component class gives an empty list, so a
// new kind to be searched for must be added here.
std::vector<EntityComponent*> DefaultEntityManager::CachedComponentsOf(const Entity& entity) const {
    const platform::GameObject& object = entity.gameObject();
    return {object.GetComponent<FactionComponent>(), object.GetComponent<Updater>(),
            object.GetComponent<HasBehavior>(), object.GetComponent<PointComponent>()};
}

bool DefaultEntityManager::AddEntity(Entity& entity) {
    // Slot 0 is -1 only while the entity is in no world, so a second registration is refused, even
    // by another world.
    if (entity.Index().Get(0) != -1) return false;
    entity.SetEntityManager(this);
    if (cache_) AddToCache(entity);
    platform::GameObject& object = entity.gameObject();
    if (auto* detector = object.GetComponent<CollisionDetector>()) {
        detector->SetTriggerEntered(collisionBegin_)
            .SetCollisionEntered(collisionBegin_)
            .SetTriggerExited(collisionEnd_)
            .SetCollisionExited(collisionEnd_);
    }
    // Begins once the entity has its world, cache entries and contact callbacks, but before it
    // enters the main list; until then RemoveEntity would refuse it.
    if (auto* updater = object.GetComponent<Updater>()) updater->Begin();
    entity.Index().Set(0, Append(entities_, &entity));
    return true;
}

// Returns false and changes nothing when the entity is not in this world's list.
bool DefaultEntityManager::RemoveEntity(Entity& entity) {
    const std::int32_t i = entity.Index().Get(0);
    if (!Holds(entities_, i, &entity)) return false;
    // Cleared before the updater ends, so a nested removal of the same entity returns false. The
    // updater can still reach the world, since the entity's pointer is dropped last.
    entity.Index().Set(0, -1);
    if (Entity* moved = SwapRemove(entities_, i)) moved->Index().Set(0, i);
    platform::GameObject& object = entity.gameObject();
    if (auto* updater = object.GetComponent<Updater>()) updater->End();
    if (auto* detector = object.GetComponent<CollisionDetector>()) {
        detector->SetTriggerEntered({}).SetTriggerExited({}).SetCollisionEntered({}).SetCollisionExited({});
    }
    if (cache_) RemoveFromCache(entity);
    entity.SetEntityManager(nullptr);
    return true;
}

void DefaultEntityManager::AddToCache(Entity& entity) {
    ++listChanges_;
    for (EntityComponent* component : CachedComponentsOf(entity)) {
        if (!component) continue;
        // Listed under the object's actual class, not the base class it may have been fetched by.
        auto& list = cacheComponents_[typeCache_.GetName(typeid(*component))];
        component->Index().Set(0, Append(list, component));
    }
    const auto& tree = typeCache_.GetEntityTree(entity);
    for (std::size_t k = 0; k < tree.size(); ++k) {
        // Slot 0 belongs to the main list, hence k + 1: an entity with two names in its tree uses
        // slots 1 and 2.
        entity.Index().Set(k + 1, Append(cacheEntities_[tree[k]], &entity));
    }
}

void DefaultEntityManager::RemoveFromCache(Entity& entity) {
    ++listChanges_;
    for (EntityComponent* component : CachedComponentsOf(entity)) {
        if (!component) continue;
        auto found = cacheComponents_.find(typeCache_.GetName(typeid(*component)));
        const std::int32_t i = component->Index().Get(0);
        // A component added after its entity was registered was never listed.
        if (found == cacheComponents_.end() || !Holds(found->second, i, component)) continue;
        if (EntityComponent* moved = SwapRemove(found->second, i)) moved->Index().Set(0, i);
        component->Index().Set(0, -1);
    }
    // The tree must give the same names in the same order as at registration, since each slot
    // number is matched to a list by its place in the tree.
    const auto& tree = typeCache_.GetEntityTree(entity);
    for (std::size_t k = 0; k < tree.size(); ++k) {
        auto& list = cacheEntities_[tree[k]];
        const std::int32_t i = entity.Index().Get(k + 1);
        if (Holds(list, i, &entity)) {
            if (Entity* moved = SwapRemove(list, i)) moved->Index().Set(k + 1, i);
        }
        entity.Index().Set(k + 1, -1);
    }
}

// Finds a type's list by comparing name pointers first, which avoids building a string. A pointer
// not seen before falls back to the map and is remembered. The kept list pointers stay valid
// because an unordered_map does not move its elements when it grows.
template <class List>
const List& DefaultEntityManager::ListByType(std::vector<std::pair<const char*, const List*>>& known,
                                            std::unordered_map<std::string, List>& lists, std::type_index type) {
    const char* key = type.name();
    for (const auto& [name, list] : known) {
        if (name == key) return *list;
    }
    // A class nothing is listed under yet gets its empty list now, which later entities fill.
    const List* list = &lists[typeCache_.GetName(type)];
    known.emplace_back(key, list);
    return *list;
}

const std::vector<Entity*>& DefaultEntityManager::FindEntitiesOf(std::type_index type, ClassMatcher matches) {
    if (cache_) return ListByType(entitiesByType_, cacheEntities_, type);
    // Without the cache, each type has one result list that is refilled on every call, so a
    // reference from an earlier call shows the new contents.
    auto& out = scannedEntities_[type];
    out.clear();
    for (Entity* entity : entities_) {
        for (const auto& component : entity->gameObject().components()) {
            // The cast relies on `matches` accepting only classes derived from Entity.
            if (matches(*component)) out.push_back(static_cast<Entity*>(component.get()));
        }
    }
    return out;
}

const std::vector<EntityComponent*>& DefaultEntityManager::FindComponentsOf(std::type_index type,
                                                                            ClassMatcher matches) {
    if (cache_) return ListByType(componentsByType_, cacheComponents_, type);
    auto& out = scannedComponents_[type];
    out.clear();
    for (Entity* entity : entities_) {
        for (const auto& component : entity->gameObject().components()) {
            if (matches(*component)) out.push_back(static_cast<EntityComponent*>(component.get()));
        }
    }
    return out;
}

// Destroy listeners are told at once, in the order they were added; the removal itself waits for
// ProcessDestroy.
void DefaultEntityManager::MarkDestroy(Entity& entity) {
    for (const auto& listener : destroyListeners_) listener->OnMarkDestroy(entity, *this);
    (destroying_ ? pendingEntities_ : toBeDestroyEntities_).emplace_back(&entity);
}

void DefaultEntityManager::ProcessDestroy() {
    // Entities marked while the previous pass was running join this one.
    if (!pendingEntities_.empty()) {
        toBeDestroyEntities_.insert(toBeDestroyEntities_.end(), pendingEntities_.begin(), pendingEntities_.end());
        pendingEntities_.clear();
    }
    if (toBeDestroyEntities_.empty()) return;
    // From here MarkDestroy fills the pending list. An entity added to the list being walked would
    // be missed by the backward loop and then lost in the final clear.
    destroying_ = true;
    // Last marked goes first: A, B, C are handled as C, B, A. Entities whose object is already
    // gone are skipped.
    for (std::size_t i = toBeDestroyEntities_.size(); i-- > 0;) {
        Entity* entity = toBeDestroyEntities_[i].Get();
        if (!entity) continue;
        const platform::Ref<Entity> alive(entity);
        const std::vector<KillTrigger*> triggers = entity->gameObject().GetComponents<KillTrigger>();
        // Held as references because one trigger may destroy another; those that are gone are
        // skipped.
        std::vector<platform::Ref<KillTrigger>> pending(triggers.begin(), triggers.end());
        for (std::size_t t = pending.size(); t-- > 0;) {
            if (KillTrigger* trigger = pending[t].Get()) trigger->Trigger();
        }
        // A trigger may also have destroyed the entity itself, leaving nothing to unregister.
        if (!alive) continue;
        // Unregistering comes before pooling, so that a reused copy has slot 0 at -1 and AddEntity
        // accepts it again.
        RemoveEntity(*entity);
        if (entity->gameObject().GetComponent<Poolable>()) {
            poolManager_->Destroy(*entity);
        } else {
            platform::Destroy(&entity->gameObject());
        }
    }
    toBeDestroyEntities_.clear();
    destroying_ = false;
}

void DefaultEntityManager::AddListener(std::unique_ptr<ICollisionListener> listener) {
    if (!listener) throw std::invalid_argument("DefaultEntityManager::AddListener: no listener given");
    listeners_.push_back(std::move(listener));
}

void DefaultEntityManager::AddActivity(std::unique_ptr<IActivity> activity) {
    if (!activity) throw std::invalid_argument("DefaultEntityManager::AddActivity: no activity given");
    activities_.push_back(std::move(activity));
}

void DefaultEntityManager::AddDestroyListener(std::unique_ptr<IDestroyListener> listener) {
    if (!listener) throw std::invalid_argument("DefaultEntityManager::AddDestroyListener: no listener given");
    destroyListeners_.push_back(std::move(listener));
}

// The level manager, if there is one, is updated before any activity. Activities then run from
// last added to first, and one added during the pass waits for the next step.
void DefaultEntityManager::Step(float delta) {
    if (ILevelManager* level = managers_.level) level->UpdateProcess();
    const std::size_t n = activities_.size();
    for (std::size_t i = n; i-- > 0;) activities_[i]->ProcessUpdate(delta);
}

}  // namespace engine
