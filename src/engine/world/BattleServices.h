#pragma once

#include <cstdint>

namespace game {
class AudioManager;
class ConfigManager;
class LevelStoreManager;
class StoreManager;
class UpgradeManager;
}  // namespace game

namespace engine {

class IEntityManager;

// What a battle uses of the game's services, resolved once by whoever builds the battle and
// carried by its world, so that no battle code reaches for a global registry. The services
// outlive every battle; a slot left empty is a service this battle was built without.
struct BattleServices {
    const game::ConfigManager* config = nullptr;
    game::AudioManager* audio = nullptr;
    // The coin store, read for the player's flat damage bonus.
    const game::StoreManager* store = nullptr;
    const game::UpgradeManager* upgrades = nullptr;
    const game::LevelStoreManager* levelStore = nullptr;

    // Each throws std::logic_error naming the service when its slot is empty.
    const game::ConfigManager& Config() const;
    game::AudioManager& Audio() const;
    std::int32_t BonusDamage() const;
    const game::UpgradeManager& Upgrades() const;
    const game::LevelStoreManager& LevelStore() const;

    // The services of `world`; std::logic_error naming `user` when it is outside a world.
    static const BattleServices& Of(const IEntityManager* world, const char* user);
};

}  // namespace engine
