#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/battle/ProgressModel.h"
#include "services/UpgradeManager.h"

namespace engine {
class SkillConfig;
}

namespace game {

// A bad upgrade file; the message names the file and the member.
class UpgradePlanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The upgrades a simulated player owns, written by hand as one JSON object: a member per unit
// kind the player can upgrade, holding the levels of its upgrade slots in order, e.g.
// {"Sword": [2, 1], "Miner": [3, 0, 1]}. Slots left out are at level 0; every level lies between
// 0 and the slot's maximum in "entity_skills".
class UpgradePlan final {
public:
    using SkillList = UpgradeManager::SkillList;

    UpgradePlan() = delete;

    // Throws UpgradePlanError naming `file` when it cannot be read or holds a bad plan.
    static SkillList Load(const std::filesystem::path& file, const engine::SkillConfig& skills);
    // `source` names the text in errors.
    static SkillList Parse(std::string_view text, std::string_view source, const engine::SkillConfig& skills);

    // Every slot of every kind the player upgrades at its maximum.
    static SkillList Max(const engine::SkillConfig& skills);
    // The upgrades a measured player takes into a battle of `level`: "none" (no upgrades),
    // "max", "model" (what the progress model holds on reaching `level`), "model:L" (what it
    // holds on reaching level L), or the path of an upgrade file. Throws UpgradePlanError for a
    // bad model level or a bad file.
    static SkillList Choose(std::string_view choice, std::int32_t level, const engine::SkillConfig& skills,
                            const ProgressModel::Economy& economy);
    // Whether `choice` needs the progress model's economy ("model" or "model:L").
    static bool NeedsEconomy(std::string_view choice);
};

}  // namespace game
