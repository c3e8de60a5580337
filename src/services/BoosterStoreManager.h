#pragma once

#include <cstdint>
#include <map>

#include "vocabulary/BoosterType.h"
#include "services/IService.h"
#include "services/RegisterService.h"

namespace game {

// How many of each booster the player owns. Every change is saved at once.
class BoosterStoreManager : public IService {
public:
    static constexpr RegisterService Registration{"BoosterStoreManager"};

    using BoosterList = std::map<engine::BoosterType, std::int32_t>;

    // The live counts; types never bought have no entry.
    virtual const BoosterList& GetBoosters() const = 0;
    // 0 for a type never bought.
    virtual std::int32_t GetBoosterValue(engine::BoosterType boosterType) const = 0;
    // Adds one and saves.
    virtual void AddBooster(engine::BoosterType boosterType) = 0;
    // Takes one and saves; does nothing for a type never bought. There is no lower bound:
    // callers take a booster only when one is owned.
    virtual void TakeBooster(engine::BoosterType boosterType) = 0;
};

}  // namespace game
