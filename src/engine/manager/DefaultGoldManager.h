#pragma once

#include <functional>

#include "engine/manager/IGoldManager.h"

namespace engine {

// Passes every income to its callback; whoever owns the callback keeps the totals, in this
// manager's Golds or elsewhere.
class DefaultGoldManager final : public IGoldManager {
public:
    // Side and amount of one income.
    using GoldCallback = std::function<void(FactionType factionType, std::int32_t amount)>;

    // Copies the starting gold of both sides.
    DefaultGoldManager(GoldCallback goldCallback, const GoldArray& golds);

    const GoldArray& Golds() const override { return golds_; }
    void SetGolds(const GoldArray& golds) override { golds_ = golds; }
    void Spawn(FactionType factionType, std::int32_t amount) override;

private:
    GoldArray golds_{};
    GoldCallback goldCallback_;
};

}  // namespace engine
