/*
 * Replays a player's run battle by battle to tell which upgrades and coins they hold on reaching a
 * level. Both queries go through Play, which starts from the opening coins and alternates the net
 * income of one won battle with a round of buying in Spend. No result is kept between calls, so
 * each query repeats the whole run.
 */
#include "game/battle/ProgressModel.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/strategy/SkillConfig.h"
#include "services/ConfigDocument.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "services/ConfigRanges.h"

namespace game {

using engine::EntityType;

namespace {

// The order in which ties between equally priced upgrades are broken.
constexpr EntityType kKinds[] = {EntityType::Statue, EntityType::Miner, EntityType::Sword, EntityType::Archer,
                                 EntityType::Spear,  EntityType::Wizard, EntityType::Giant};

}  // namespace

ProgressModel::Economy ProgressModel::Economy::FromServices() {
    const ConfigDocument general = ConfigDocument::Load(ServiceLocator::Resolve<ConfigManager>(), ConfigKey::GeneralConfig);
    Economy economy;
    economy.beginCoins = general.GetInt("begin_coins", 0, ConfigRanges::MaxCoins);
    economy.winReward = general.GetInt("win_rewarded", 0, ConfigRanges::MaxCoins);
    economy.playCost = general.GetInt("play_cost", 0, ConfigRanges::MaxCoins);
    economy.levelsUnlock = ServiceLocator::Resolve<LevelStoreManager>().LevelsUnlock();
    return economy;
}

// Only a reference to the skills is kept, so they must outlive the model; the economy is held by
// value.
ProgressModel::ProgressModel(const engine::SkillConfig& skills, Economy economy)
    : skills_(skills), economy_(economy) {}

ProgressModel::Upgrades ProgressModel::UpgradesAt(std::int32_t level) const { return Play(level).upgrades; }

std::int32_t ProgressModel::CoinsLeftAt(std::int32_t level) const { return Play(level).coins; }

ProgressModel::Result ProgressModel::Play(std::int32_t level) const {
    if (level < 1 || level > 120) throw std::out_of_range("ProgressModel: level " + std::to_string(level) + " is not 1 to 120");
    Result result;
    result.coins = economy_.beginCoins;
    Spend(result, 1);
    // Level 3 means two wins: with 100 starting coins, a reward of 50 and an entry price of 20, 30
    // coins come in before each of the second and third rounds of buying.
    for (std::int32_t won = 1; won < level; ++won) {
        result.coins += economy_.winReward - economy_.playCost;
        Spend(result, won + 1);
    }
    return result;
}

void ProgressModel::Spend(Result& result, std::int32_t nextLevel) const {
    // The entry price of the next battle is kept back.
    for (;;) {
        std::optional<std::pair<EntityType, std::size_t>> best;
        std::int32_t bestPrice = 0;
        std::int32_t bestHeld = std::numeric_limits<std::int32_t>::max();
        for (std::size_t k = 0; k < std::size(kKinds); ++k) {
            const EntityType kind = kKinds[k];
            // The statue has no unlock level, so the table is shifted by one: the miner, at index
            // 1, reads entry 0.
            if (k > 0 && nextLevel < economy_.levelsUnlock[k - 1]) continue;
            const engine::EntitySkill* entry = skills_.Find(kind);
            if (!entry) continue;
            // Indexing adds an all-zero entry for a kind not yet bought; the erase at the end
            // drops those left at zero.
            const SkillLevels& held = result.upgrades[kind];
            for (std::size_t slot = 0; slot < entry->Skills().size() && slot < held.size(); ++slot) {
                const engine::Skill& skill = entry->Skills()[slot];
                if (held[slot] >= skill.Max) continue;
                if (held[slot] < bestHeld || (held[slot] == bestHeld && skill.Price < bestPrice)) {
                    best = std::pair{kind, slot};
                    bestPrice = skill.Price;
                    bestHeld = held[slot];
                }
            }
        }
        // Buying stops when the chosen skill is too dear, even if a higher one is affordable. With
        // an entry price of 5 and 30 coins, a price of 25 is paid and 26 is not.
        if (!best || result.coins - bestPrice < economy_.playCost) break;
        result.coins -= bestPrice;
        ++result.upgrades[best->first][best->second];
    }
    std::erase_if(result.upgrades, [](const auto& entry) {
        for (std::int32_t l : entry.second) {
            if (l != 0) return false;
        }
        return true;
    });
}

}  // namespace game
