#pragma once

#include <array>
#include <cstdint>

#include "services/IService.h"
#include "services/RegisterService.h"

namespace game {

// The player's level progress: the highest level reached (which is also the level the next
// battle plays), the cost of a battle, and the coins a battle pays.
class LevelStoreManager : public IService {
public:
    static constexpr RegisterService Registration{"LevelStoreManager"};

    virtual std::int32_t GetLastLevel() const = 0;
    // play_cost of "general_config", read afresh on every call.
    virtual std::int32_t GetLevelCost() const = 0;
    // 25.
    virtual std::int32_t LowLevel() const = 0;
    // The level from which each of the six unit create buttons, in their on-screen order, is
    // available: {1, 1, 3, 10, 16, 26}.
    virtual const std::array<std::int32_t, 6>& LevelsUnlock() const = 0;
    // The background of the last level, 1 to 6.
    virtual std::int32_t GetBackgroundIndex() const = 0;
    // Records a won battle of `level`: the last level becomes at least level + 1 (at most 120).
    virtual void FinishLevel(std::int32_t level) = 0;
    virtual void StartGame() = 0;
    virtual void EndGame() = 0;
    // The coins a battle pays; 0 for a defeat. Changes nothing: the caller credits them.
    virtual std::int32_t GetBonusCoins(bool win) const = 0;
    // A battle has been won since the record was loaded or since the last StartGame.
    virtual bool HadWiner() const = 0;
};

}  // namespace game
