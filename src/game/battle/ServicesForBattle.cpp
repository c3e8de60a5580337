/*
 * Gathers the addresses of five registered services into one struct for a battle.
 */
#include "game/battle/ServicesForBattle.h"

#include "services/AudioManager.h"
#include "services/ConfigManager.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/UpgradeManager.h"

namespace game {

engine::BattleServices ServicesForBattle::Resolve() {
    // The struct holds plain pointers to what the locator resolves, so the services must stay
    // alive as long as the battle uses them.
    engine::BattleServices services;
    services.config = &ServiceLocator::Resolve<ConfigManager>();
    services.audio = &ServiceLocator::Resolve<AudioManager>();
    services.store = &ServiceLocator::Resolve<StoreManager>();
    services.upgrades = &ServiceLocator::Resolve<UpgradeManager>();
    services.levelStore = &ServiceLocator::Resolve<LevelStoreManager>();
    return services;
}

}  // namespace game
