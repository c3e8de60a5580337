/*
 * Carries two integers from construction to the readers of IMagicMinion without changing or
 * checking them, so their range is up to whoever builds the record.
 */
#pragma once

#include <cstdint>

#include "engine/strategy/IMagicMinion.h"

namespace engine {

// The "magic_minion" record of the "entity_creator" document.
class MagicMinion final : public IMagicMinion {
public:
    MagicMinion(std::int32_t minion, std::int32_t delay) : minion_(minion), delay_(delay) {}

    std::int32_t Minion() const override { return minion_; }
    std::int32_t Delay() const override { return delay_; }

private:
    std::int32_t minion_ = 0;
    std::int32_t delay_ = 0;
};

}  // namespace engine
