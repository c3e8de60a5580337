#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "vocabulary/BoosterType.h"
#include "engine/world/Entity.h"
#include "vocabulary/IDBooster.h"
#include "platform/core/Ref.h"

namespace engine {

class Boostable;
class IControlManager;
class ILevelManager;

// The battle's booster desk, placed once in every level template. Timed effects run on its
// Boostable and switch the ally's effect switches; the effects that act at once go through
// the level manager. Its world must have a level manager and an ally control manager.
//
// Needs an Updater and a Boostable on its object; it wires them when it joins the world.
class BoosterControl final : public Entity {
    ENGINE_ENTITY_CLASS(BoosterControl, Entity)

public:
    using ProcessCallback = std::function<void(BoosterType, float progress)>;

    void Awake() override;

    // Null when its object has none.
    Boostable* GetBoostable() const;
    // False when there is no Updater to wire the Boostable with.
    bool HasUpdater() const { return hasUpdater_; }

    // Throws std::logic_error without a Boostable.
    void ApplyCountDownBooster(BoosterType boosterType, IDBooster idBooster, EntityType entityType,
                               std::int32_t amount, std::int32_t timeEffect);
    // One ally unit of the kind at its spawn point, unless the ally army is full; `amount` is
    // not read.
    void ApplyProvideBooster(BoosterType boosterType, EntityType entityType, std::int32_t amount);
    // Heals the ally statue by `amount` percent of its maximum health; the kind is not read.
    void ApplyHealthBooster(BoosterType boosterType, EntityType entityType, std::int32_t amount);
    // Where the running timers' progress goes.
    void setProcessCallback(ProcessCallback callback) { processCallback_ = std::move(callback); }

private:
    void OnJoinWorld();
    void Boost(IDBooster idBooster, EntityType entityType, std::int32_t amount);
    void EndBoost(IDBooster idBooster, EntityType entityType);
    void Process(BoosterType boosterType, float value);
    // Throw std::logic_error when unregistered or when the world lacks the manager.
    ILevelManager& WorldLevelManager() const;
    IControlManager& WorldControlManager() const;

    platform::Ref<Boostable> boostable_{};
    ProcessCallback processCallback_{};
    bool hasUpdater_ = false;
};

}  // namespace engine
