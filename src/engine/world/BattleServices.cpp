/*
 * Gives battle code its services, turning an empty slot into an exception at the point of use
 * instead of a null dereference.
 */
#include "engine/world/BattleServices.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/world/IEntityManager.h"
#include "services/StoreManager.h"

namespace engine {

namespace {

// `name` completes the message, as in "The battle was built without the audio manager".
template <class T>
T& Required(T* service, const char* name) {
    if (!service) throw std::logic_error(fmt::format("The battle was built without the {}", name));
    return *service;
}

}  // namespace

const game::ConfigManager& BattleServices::Config() const { return Required(config, "configuration service"); }

game::AudioManager& BattleServices::Audio() const { return Required(audio, "audio manager"); }

std::int32_t BattleServices::BonusDamage() const { return Required(store, "coin store").BonusDamage(); }

const game::UpgradeManager& BattleServices::Upgrades() const { return Required(upgrades, "upgrade store"); }

const game::LevelStoreManager& BattleServices::LevelStore() const { return Required(levelStore, "level store"); }

// Only a missing world is rejected here; an empty service slot shows up later, when the caller
// asks for that service.
const BattleServices& BattleServices::Of(const IEntityManager* world, const char* user) {
    if (!world) throw std::logic_error(fmt::format("{} needs the battle's services outside a battle world", user));
    return world->Services();
}

}  // namespace engine
