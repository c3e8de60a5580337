#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "services/BoosterStoreManager.h"
#include "services/SavedRecord.h"

namespace game {

class DataManager;

// Keeps its record under "booster_manager" as {"BoosterList":{"MinerHarder":2}}, types by their
// BoosterType member names.
class DefaultBoosterStoreManager final : public BoosterStoreManager {
public:
    struct Data {
        BoosterStoreManager::BoosterList BoosterList;
    };

    static constexpr std::string_view Key = "booster_manager";

    explicit DefaultBoosterStoreManager(std::shared_ptr<DataManager> dataManager);

    // The first call loads the record (a new player owns no boosters); later calls return the
    // same task. A damaged record does not fail it.
    platform::Task<bool> Initialize() override;

    const BoosterList& GetBoosters() const override { return data_.BoosterList; }
    std::int32_t GetBoosterValue(engine::BoosterType boosterType) const override;
    void AddBooster(engine::BoosterType boosterType) override;
    void TakeBooster(engine::BoosterType boosterType) override;

private:
    void LoadData();
    void SaveData() const;

    SavedRecord record_;
    std::optional<platform::Task<bool>> initializationTask_;
    Data data_;
};

}  // namespace game
