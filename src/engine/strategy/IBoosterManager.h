#pragma once

namespace engine {

// The boosters fired during a battle.
class IBoosterManager {
public:
    virtual ~IBoosterManager() = default;
};

}  // namespace engine
