#pragma once

#include "engine/world/BattleServices.h"

namespace game {

// The battle's share of the registered services, looked up once for each battle built.
class ServicesForBattle final {
public:
    ServicesForBattle() = delete;

    // Throws ServiceError when one of them is not registered.
    static engine::BattleServices Resolve();
};

}  // namespace game
