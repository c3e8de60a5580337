/*
 * Tracks the last level in a saved record and times a battle to work out its coins. StartGame and
 * EndGame each note the clock and GetBonusCoins uses the difference, so both must run before it.
 * The times and the win flag live in memory only; the level alone is saved. Costs and rewards are
 * read from the general configuration at each call.
 */
#include "services/DefaultLevelStoreManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "services/ConfigDocument.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/DataManager.h"
#include "services/ServiceLocator.h"
#include "services/ConfigRanges.h"

namespace game {

namespace {

ConfigDocument GeneralConfig() {
    return ConfigDocument::Load(ServiceLocator::Resolve<ConfigManager>(), ConfigKey::GeneralConfig);
}

}  // namespace

DefaultLevelStoreManager::DefaultLevelStoreManager(std::shared_ptr<DataManager> dataManager,
                                                   std::function<std::int32_t()> clock)
    : record_(std::move(dataManager), std::string(Key)), clock_(std::move(clock)) {
    // An empty function would otherwise fail only later, when StartGame calls it.
    if (!clock_) throw std::invalid_argument("DefaultLevelStoreManager needs a clock");
}

platform::Task<bool> DefaultLevelStoreManager::Initialize() {
    return SavedRecord::InitializeOnce(initializationTask_, [this] {
        LoadData();
    });
}

void DefaultLevelStoreManager::LoadData() {
    Data loaded;
    const bool read = record_.Load([&](const platform::JsonValue& root) {
        // Every level of the game lies in this range, and the battle needs a level that exists.
        loaded.LastLevel = root.GetInt("LastLevel", 1, kMaxLevel);
    });
    data_ = read ? loaded : Data{};
    hadWiner_ = false;
}

void DefaultLevelStoreManager::SaveData() const {
    record_.Save([this](SavedRecord::Writer& writer) {
        writer.StartObject();
        writer.Key("LastLevel");
        writer.Int(data_.LastLevel);
        writer.EndObject();
    });
}

std::int32_t DefaultLevelStoreManager::GetLevelCost() const { return GeneralConfig().GetInt("play_cost", 0, ConfigRanges::MaxCoins); }

// Cycles through 1 to 6: level 6 gives 6 and level 7 gives 1 again. The level must be at least 1
// for the result to stay in that range.
std::int32_t DefaultLevelStoreManager::GetBackgroundIndex() const { return (data_.LastLevel - 1) % 6 + 1; }

void DefaultLevelStoreManager::FinishLevel(std::int32_t level) {
    hadWiner_ = true;
    // Widened so that adding 1 cannot overflow. With LastLevel 10, finishing level 4 gives 5 and
    // changes nothing, while finishing 10 moves it to 11. Finishing 120 gives 121, which is cut
    // back to 120.
    const std::int64_t next = static_cast<std::int64_t>(level) + 1;
    if (data_.LastLevel < next) SetLastLevel(static_cast<std::int32_t>(std::min<std::int64_t>(next, kMaxLevel)));
}

void DefaultLevelStoreManager::SetLastLevel(std::int32_t level) {
    data_.LastLevel = std::min(level, kMaxLevel);
    SaveData();
}

void DefaultLevelStoreManager::StartGame() {
    hadWiner_ = false;
    timeBegin_ = clock_();
}

void DefaultLevelStoreManager::EndGame() { timeEnd_ = clock_(); }

std::int32_t DefaultLevelStoreManager::GetBonusCoins(bool win) const {
    const ConfigDocument general = GeneralConfig();
    if (!win) return 0;
    std::int32_t coins = general.GetInt("win_rewarded", 0, ConfigRanges::MaxCoins);
    // The subtraction is done in 64 bits so that it cannot overflow. In whole seconds, 4 earns the
    // first bonus, 5 and 9 earn the second, and 10 earns only the base reward.
    const std::int64_t seconds = static_cast<std::int64_t>(timeEnd_) - timeBegin_;
    if (seconds < 5) {
        coins += general.GetInt("win_bonus_min_5", 0, ConfigRanges::MaxCoins);
    } else if (seconds <= 9) {
        coins += general.GetInt("win_bonus_min_10", 0, ConfigRanges::MaxCoins);
    }
    return coins;
}

}  // namespace game
