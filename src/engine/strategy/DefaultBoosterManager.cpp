/*
 * Connects booster kinds with the battle's BoosterControl. ApplyBooster looks up a booster's
 * elements in the loaded document and passes each one to the control method that suits its effect.
 * Progress travels the other way, from the control through the lambda set in the constructor to
 * Process and on to the owner's callback. Built from a configuration alone, the manager holds no
 * control, so it can look boosters up but not fire them.
 */
#include "engine/strategy/DefaultBoosterManager.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/strategy/Boostable.h"
#include "engine/strategy/BoosterControl.h"
#include "engine/world/IEntityManager.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

// Runs at construction, so a battle put together without the needed parts fails at once and not at
// the first booster. Only the first registered control is considered, and its components must
// already be on its object.
BoosterControl& FirstControl(IEntityManager& entityManager) {
    const std::vector<Entity*>& controls = entityManager.FindEntities<BoosterControl>();
    if (controls.empty()) throw std::logic_error("The battle has no BoosterControl to fire boosters with");
    auto& control = static_cast<BoosterControl&>(*controls.front());
    if (!control.HasUpdater() || !control.GetBoostable()) {
        throw std::logic_error(fmt::format("BoosterControl on \"{}\" needs an Updater and a Boostable on its object",
                                           control.gameObject().name()));
    }
    return control;
}

[[noreturn]] void FailElement(BoosterType boosterType, std::size_t index, std::string_view member) {
    throw game::ConfigError(fmt::format("Configuration document \"{}\": element {} of the booster {} has no \"{}\"",
                                        game::ConfigKey::EntityBooster, index, ToString(boosterType), member));
}

}  // namespace

DefaultBoosterManager::DefaultBoosterManager(const game::ConfigManager& config)
    : boosterConfig_(BoosterConfig::Load(config)) {}

DefaultBoosterManager::DefaultBoosterManager(IEntityManager& entityManager, ProcessCallback callback)
    : boosterControl_(&FirstControl(entityManager)),
      processCallback_(std::move(callback)),
      boosterConfig_(BoosterConfig::Load(entityManager.Services().Config())) {
    // Set last, once everything that can throw has run: a destructor does not run for an object
    // whose constructor threw, so an earlier callback would be left pointing at a dead manager.
    boosterControl_->setProcessCallback([this](BoosterType kind, float value) { Process(kind, value); });
}

DefaultBoosterManager::~DefaultBoosterManager() {
    // The control may outlive this manager, and its callback points here.
    if (BoosterControl* control = boosterControl_.Get()) control->setProcessCallback({});
}

const EntityBooster& DefaultBoosterManager::GetBooster(BoosterType boosterType) const {
    return boosterConfig_.Get(boosterType);
}

void DefaultBoosterManager::ApplyBooster(BoosterType boosterType) {
    if (!boosterControl_) {
        throw std::logic_error(fmt::format("Cannot fire the {} booster: this booster manager has no BoosterControl",
                                           ToString(boosterType)));
    }
    const std::vector<ElementBooster>& elements = GetBooster(boosterType).Elements();
    // The index reported by FailElement counts from 0, so a second element without a "target" is
    // named as element 1.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const ElementBooster& element = elements[i];
        if (!element.Id) FailElement(boosterType, i, "id");
        if (!element.Target) FailElement(boosterType, i, "target");
        ApplyBoosterElement(boosterType, ParseIDBooster(*element.Id), ElementBooster::TargetType(*element.Target),
                            element.Amount, element.TimeEffect);
    }
}

void DefaultBoosterManager::ApplyBoosterElement(BoosterType boosterType, IDBooster idBooster, EntityType entityType,
                                                std::int32_t amount, std::int32_t timeEffect) {
    // Fetched again for each element, because the check in ApplyBooster covers only the start of
    // its loop.
    BoosterControl* control = boosterControl_.Get();
    if (!control) throw std::logic_error("The battle's BoosterControl is gone");
    switch (idBooster) {
        case IDBooster::SpeedDig:
        case IDBooster::SpeedAttack:
        case IDBooster::Defense:
        case IDBooster::Damage:
        case IDBooster::LaserAttack:
            control->ApplyCountDownBooster(boosterType, idBooster, entityType, amount, timeEffect);
            break;
        // Provider and Health take no duration, so `timeEffect` is dropped for them.
        case IDBooster::Provider:
            control->ApplyProvideBooster(boosterType, entityType, amount);
            break;
        case IDBooster::Health:
            control->ApplyHealthBooster(boosterType, entityType, amount);
            break;
        // Skipped without an error, unlike a missing id; the loop in ApplyBooster goes on to the
        // next element.
        case IDBooster::Unknown:
            break;
    }
}

void DefaultBoosterManager::Process(BoosterType boosterType, float value) {
    // Calling an empty std::function throws std::bad_function_call, so this test lets an owner
    // pass no callback.
    if (processCallback_) processCallback_(boosterType, value);
}

}  // namespace engine
