#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "services/Epoch.h"
#include "services/LevelStoreManager.h"
#include "services/SavedRecord.h"

namespace game {

class DataManager;

// Keeps its record under "level_manager" as {"LastLevel":1}. Reads "general_config" from the
// configuration manager registered with the service locator, so the economy calls work only
// after start-up.
class DefaultLevelStoreManager final : public LevelStoreManager {
public:
    struct Data {
        std::int32_t LastLevel = 1;
    };

    static constexpr std::string_view Key = "level_manager";
    static constexpr std::int32_t _maxLevel = 120;
    static constexpr std::int32_t _lowLevel = 25;

    // `clock` gives the game clock in seconds (Epoch::CurrentSeconds unless a test sets its own).
    explicit DefaultLevelStoreManager(std::shared_ptr<DataManager> dataManager,
                                      std::function<std::int32_t()> clock = &Epoch::CurrentSeconds);

    // The first call loads the record (a new player starts at level 1); later calls return the
    // same task. A damaged record does not fail it.
    platform::Task<bool> Initialize() override;

    std::int32_t GetLastLevel() const override { return data.LastLevel; }
    std::int32_t GetLevelCost() const override;
    std::int32_t LowLevel() const override { return _lowLevel; }
    const std::array<std::int32_t, 6>& LevelsUnlock() const override { return levelsUnlock; }
    std::int32_t GetBackgroundIndex() const override;
    void FinishLevel(std::int32_t level) override;
    // Forgets any win and notes the start time.
    void StartGame() override;
    // Notes the end time.
    void EndGame() override;
    // win_rewarded plus win_bonus_min_5 for a battle under 5 s, or win_bonus_min_10 for one of
    // 5 to 9 s, measured from StartGame to EndGame.
    std::int32_t GetBonusCoins(bool win) const override;
    bool HadWiner() const override { return hadWiner; }

    // The last level becomes the smaller of `level` and 120, and the record is saved.
    void SetLastLevel(std::int32_t level);

    std::int32_t TimeBegin() const { return timeBegin; }
    std::int32_t TimeEnd() const { return timeEnd; }

private:
    void LoadData();
    void SaveData() const;

    SavedRecord record;
    std::function<std::int32_t()> clock;
    std::optional<platform::Task<bool>> initializationTask;
    Data data;
    std::int32_t timeBegin = 0;
    std::int32_t timeEnd = 0;
    std::array<std::int32_t, 6> levelsUnlock{1, 1, 3, 10, 16, 26};
    bool hadWiner = false;
};

}  // namespace game
