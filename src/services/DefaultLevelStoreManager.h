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
    static constexpr std::int32_t kMaxLevel = 120;
    static constexpr std::int32_t kLowLevel = 25;

    // `clock` gives the game clock in seconds (Epoch::CurrentSeconds unless a test sets its own).
    explicit DefaultLevelStoreManager(std::shared_ptr<DataManager> dataManager,
                                      std::function<std::int32_t()> clock = &Epoch::CurrentSeconds);

    // The first call loads the record (a new player starts at level 1); later calls return the
    // same task. A damaged record does not fail it.
    platform::Task<bool> Initialize() override;

    std::int32_t GetLastLevel() const override { return data_.LastLevel; }
    std::int32_t GetLevelCost() const override;
    std::int32_t LowLevel() const override { return kLowLevel; }
    const std::array<std::int32_t, 6>& LevelsUnlock() const override { return levelsUnlock_; }
    std::int32_t GetBackgroundIndex() const override;
    void FinishLevel(std::int32_t level) override;
    // Forgets any win and notes the start time.
    void StartGame() override;
    // Notes the end time.
    void EndGame() override;
    // win_rewarded plus win_bonus_min_5 for a battle under 5 s, or win_bonus_min_10 for one of
    // 5 to 9 s, measured from StartGame to EndGame.
    std::int32_t GetBonusCoins(bool win) const override;
    bool HadWiner() const override { return hadWiner_; }

    // The last level becomes the smaller of `level` and 120, and the record is saved.
    void SetLastLevel(std::int32_t level);

    std::int32_t TimeBegin() const { return timeBegin_; }
    std::int32_t TimeEnd() const { return timeEnd_; }

private:
    void LoadData();
    void SaveData() const;

    SavedRecord record_;
    std::function<std::int32_t()> clock_;
    std::optional<platform::Task<bool>> initializationTask_;
    Data data_;
    std::int32_t timeBegin_ = 0;
    std::int32_t timeEnd_ = 0;
    std::array<std::int32_t, 6> levelsUnlock_{1, 1, 3, 10, 16, 26};
    bool hadWiner_ = false;
};

}  // namespace game
