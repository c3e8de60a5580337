#pragma once

#include <memory>
#include <string>
#include <optional>
#include <string_view>

#include "services/SavedRecord.h"
#include "services/UpgradeManager.h"

namespace game {

class DataManager;

// Keeps its record under "upgrade_manager" as {"SkillList":{"Sword":[0,0,1,0]}}, kinds by
// their EntityType member names.
class DefaultUpgradeManager final : public UpgradeManager {
public:
    struct Data {
        UpgradeManager::SkillList SkillList;
    };

    static constexpr std::string_view Key = "upgrade_manager";

    // The record as it is stored, for tools that prepare a player's upgrades before start-up.
    static std::string Record(const SkillList& list);

    explicit DefaultUpgradeManager(std::shared_ptr<DataManager> dataManager);

    // The first call loads the record (a new player has no upgrades); later calls return the
    // same task. A damaged record does not fail it.
    platform::Task<bool> Initialize() override;

    const SkillList& GetSkills() const override { return data_.SkillList; }
    void UpgradeSkill(engine::EntityType entityType, std::int32_t index) override;
    std::int32_t GetTotalSkill(engine::EntityType entityType) const override;

private:
    void LoadData();
    void SaveData() const;

    SavedRecord record_;
    std::optional<platform::Task<bool>> initializationTask_;
    Data data_;
};

}  // namespace game
