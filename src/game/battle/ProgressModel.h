#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "vocabulary/EntityType.h"

namespace engine {
class SkillConfig;
}

namespace game {

// What a steady player has bought by the time they reach a level: they won every level before
// it at the first try, were paid the win reward and paid the entry price each time, owned no
// boosters, and spent their coins between battles on upgrades, evenly: always the next level of
// the least upgraded skill among the statue and the unit kinds unlocked for the next battle
// (ties go to the cheaper skill, then to the statue, miner, sword, archer, spear, wizard, giant),
// keeping back the next entry price. Used to measure how hard each
// level is for the player who gets there.
class ProgressModel final {
public:
    using SkillLevels = std::array<std::int32_t, 4>;
    using Upgrades = std::map<engine::EntityType, SkillLevels>;

    struct Economy {
        std::int32_t beginCoins = 0;
        std::int32_t winReward = 0;
        std::int32_t playCost = 0;
        // The first level of each buyable kind: miner, sword, archer, spear, wizard, giant.
        std::array<std::int32_t, 6> levelsUnlock{};

        // From "general_config" and the level store of the registered services.
        static Economy FromServices();
    };

    ProgressModel(const engine::SkillConfig& skills, Economy economy);

    // The upgrade levels held on reaching `level` (1 to 120); none at level 1 beyond what the
    // starting coins buy.
    Upgrades UpgradesAt(std::int32_t level) const;
    // The coins left unspent on reaching `level`.
    std::int32_t CoinsLeftAt(std::int32_t level) const;

private:
    struct Result {
        Upgrades upgrades;
        std::int32_t coins = 0;
    };
    Result Play(std::int32_t level) const;
    void Spend(Result& result, std::int32_t nextLevel) const;

    const engine::SkillConfig& skills_;
    Economy economy_;
};

}  // namespace game
