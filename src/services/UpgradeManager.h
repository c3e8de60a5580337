#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "vocabulary/EntityType.h"
#include "services/IService.h"
#include "services/RegisterService.h"

namespace game {

// The upgrade levels the player has bought: four per unit kind (what each index upgrades is
// set by "entity_skills"). Every change is saved at once.
class UpgradeManager : public IService {
public:
    static constexpr RegisterService Registration{"UpgradeManager"};

    using SkillLevels = std::array<std::int32_t, 4>;
    using SkillList = std::map<engine::EntityType, SkillLevels>;

    // The live levels; kinds never upgraded have no entry.
    virtual const SkillList& GetSkills() const = 0;
    // Adds 1 to upgrade `index` (0 to 3, else std::out_of_range) of the kind and saves. No
    // upper bound is applied here: the upgrade dialog stops at the configured maximum.
    virtual void UpgradeSkill(engine::EntityType entityType, std::int32_t index) = 0;
    // The sum of the kind's four levels; 0 for a kind never upgraded.
    virtual std::int32_t GetTotalSkill(engine::EntityType entityType) const = 0;
};

}  // namespace game
