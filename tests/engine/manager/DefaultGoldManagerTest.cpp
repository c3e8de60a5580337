/*
 * Checks that Spawn hands the side and the amount to the callback given at construction and leaves
 * the manager's totals as they were.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/manager/DefaultGoldManager.h"

namespace engine {
namespace {

TEST(DefaultGoldManager, ReportsIncomeAndLeavesTheTotalsToItsOwner) {
    std::vector<std::pair<FactionType, std::int32_t>> reports;
    DefaultGoldManager gold([&](FactionType side, std::int32_t amount) { reports.emplace_back(side, amount); }, {150, 90});
    gold.Spawn(FactionType::Enemy, 30);
    // An income of 0 is reported too, so the callback must cope with it.
    gold.Spawn(FactionType::Ally, 0);
    const std::vector<std::pair<FactionType, std::int32_t>> expected{{FactionType::Enemy, 30}, {FactionType::Ally, 0}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(gold.Golds(), (IGoldManager::GoldArray{150, 90})) << "the manager itself adds nothing";
}

}  // namespace
}  // namespace engine
