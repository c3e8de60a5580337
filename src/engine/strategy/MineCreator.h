/*
 * Holds five numbers that are set at construction and handed out unchanged through IMineCreator,
 * with no setter to alter them later.
 */
#pragma once

#include <cstdint>

#include "engine/strategy/IMineCreator.h"

namespace engine {

// The "mine" record of the "entity_creator" document.
class MineCreator final : public IMineCreator {
public:
    // The first four arguments share one type, so swapping two of them still compiles; for
    // example, bagGold and goldDig must stay in this order.
    MineCreator(std::int32_t maxGold, std::int32_t maxMiner, std::int32_t bagGold, std::int32_t goldDig, float timeDig)
        : maxGold_(maxGold), maxMiner_(maxMiner), bagGold_(bagGold), goldEachDig_(goldDig), timeForEachDig_(timeDig) {}

    std::int32_t MaxGold() const override { return maxGold_; }
    std::int32_t MaxMiner() const override { return maxMiner_; }
    std::int32_t BagGold() const override { return bagGold_; }
    std::int32_t GoldEachDig() const override { return goldEachDig_; }
    float TimeForEachDig() const override { return timeForEachDig_; }

private:
    std::int32_t maxGold_ = 0;
    std::int32_t maxMiner_ = 0;
    std::int32_t bagGold_ = 0;
    std::int32_t goldEachDig_ = 0;
    float timeForEachDig_ = 0.0f;
};

}  // namespace engine
