/*
 * Carries booster requests out in the battle. A timed request goes to the Boostable on the same
 * object, whose callbacks come back here and turn the effect's switch in the control manager on
 * and off; requests that act at once go straight to the level manager. Awake only registers the
 * wiring, which happens when the updater begins, so timed boosters reach the switches only after
 * that. Managers are looked up in the world at each use and are not stored.
 */
#include "engine/strategy/BoosterControl.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/manager/IControlManager.h"
#include "engine/manager/ILevelManager.h"
#include "engine/strategy/Boostable.h"
#include "vocabulary/FactionType.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"

namespace engine {

void BoosterControl::Awake() {
    boostable_ = gameObject().GetComponent<Boostable>();
    auto* updater = gameObject().GetComponent<Updater>();
    if (!updater) return;
    // The updater keeps this callback, so it holds a reference that reads as null once this
    // component is destroyed.
    const platform::Ref<BoosterControl> self(this);
    updater->OnBegin([self] {
        if (self) self->OnJoinWorld();
    });
    hasUpdater_ = true;
}

Boostable* BoosterControl::GetBoostable() const {
    // The cached reference may be empty, before Awake or after the Boostable is destroyed; the
    // object is then searched again.
    if (Boostable* boostable = boostable_.Get()) return boostable;
    return gameObject().GetComponent<Boostable>();
}

void BoosterControl::OnJoinWorld() {
    boostable_ = GetBoostable();
    Boostable* boostable = boostable_.Get();
    if (!boostable) return;
    const platform::Ref<BoosterControl> self(this);
    // The three callbacks live in the Boostable, so each checks that this component still exists
    // before calling it.
    boostable->SetBoostCallback([self](IDBooster effect, EntityType target, std::int32_t amount) {
        if (self) self->Boost(effect, target, amount);
    });
    boostable->SetTimeEndCallback([self](IDBooster effect, EntityType target) {
        if (self) self->EndBoost(effect, target);
    });
    boostable->setProcessCallback([self](BoosterType kind, float value) {
        if (self) self->Process(kind, value);
    });
}

void BoosterControl::ApplyCountDownBooster(BoosterType boosterType, IDBooster idBooster, EntityType entityType,
                                           std::int32_t amount, std::int32_t timeEffect) {
    Boostable* boostable = GetBoostable();
    if (!boostable) {
        throw std::logic_error(fmt::format("BoosterControl on \"{}\" has no Boostable to run the {} booster on",
                                           gameObject().name(), ToString(boosterType)));
    }
    boostable->ApplyBooster(boosterType, idBooster, entityType, amount, timeEffect);
}

void BoosterControl::ApplyProvideBooster(BoosterType /*boosterType*/, EntityType entityType, std::int32_t /*amount*/) {
    // Without a position the unit appears at the ally's spawn point. The result may be null when
    // the army is full, and it is dropped because the unit belongs to the battle.
    WorldLevelManager().CreateInstantNewSoldier(entityType, FactionType::Ally, std::nullopt);
}

void BoosterControl::ApplyHealthBooster(BoosterType /*boosterType*/, EntityType /*entityType*/, std::int32_t amount) {
    WorldLevelManager().GiveStatueHealth(FactionType::Ally, amount);
}

// Effects always switch on the ally's side: boosters are the player's, whatever kind they name.
void BoosterControl::Boost(IDBooster idBooster, EntityType entityType, std::int32_t amount) {
    // The timer reports the effect first and the unit kind second; the control manager takes them
    // the other way round.
    WorldControlManager().EnableBooster(entityType, idBooster, amount);
}

void BoosterControl::EndBoost(IDBooster idBooster, EntityType entityType) {
    WorldControlManager().DisableBooster(entityType, idBooster);
}

void BoosterControl::Process(BoosterType boosterType, float value) {
    // Progress is optional: with no callback set, the timers run on unreported.
    if (processCallback_) processCallback_(boosterType, value);
}

ILevelManager& BoosterControl::WorldLevelManager() const {
    IEntityManager* world = EntityManager();
    // The world is null while this entity is not registered, and that case ends in the same
    // exception as a missing manager.
    ILevelManager* manager = world ? world->Managers().level : nullptr;
    if (!manager) {
        throw std::logic_error(fmt::format("BoosterControl on \"{}\" needs a world with a level manager",
                                           gameObject().name()));
    }
    return *manager;
}

IControlManager& BoosterControl::WorldControlManager() const {
    IEntityManager* world = EntityManager();
    IControlManager* manager = world ? world->Managers().control : nullptr;
    if (!manager) {
        throw std::logic_error(fmt::format("BoosterControl on \"{}\" needs a world with an ally control manager",
                                           gameObject().name()));
    }
    return *manager;
}

}  // namespace engine
