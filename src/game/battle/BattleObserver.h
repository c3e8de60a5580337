#pragma once

#include <cstdint>
#include <functional>

#include "vocabulary/FactionType.h"

namespace engine {
class Entity;
}

namespace game {

// What a watcher of a battle hears that the level scene does not need: every unit the battle
// view makes, the ones a production line finished among them, and every gold income. Any
// entry may be empty.
struct BattleObserver {
    // A unit or archer tower was made and registered for `side`.
    std::function<void(engine::Entity& unit, engine::FactionType side)> UnitCreated;
    // `unit` came off `side`'s production line (told after UnitCreated): bought, not sent as
    // reinforcements, summoned or brought on by a booster.
    std::function<void(engine::Entity& unit, engine::FactionType side)> UnitBought;
    // `side` earned `amount` gold (a miner's delivery or a statue's payout).
    std::function<void(engine::FactionType side, std::int32_t amount)> GoldIncome;
};

}  // namespace game
