#include "game/battle/ProgressModel.h"

#include <gtest/gtest.h>

#include "engine/strategy/SkillConfig.h"

namespace {

using engine::EntityType;
using game::ProgressModel;

// Two statue skills and one sword skill, small enough to count by hand.
constexpr const char* kSkills = R"({"entities": [
  {"type": "Statue", "skills": [
    {"name": "A", "description": "", "price": 100, "max": 2, "elements": [{"id": "health", "target": "Statue", "amount": 1}]},
    {"name": "B", "description": "", "price": 300, "max": 5, "elements": [{"id": "health", "target": "Statue", "amount": 1}]}]},
  {"type": "Sword", "skills": [
    {"name": "C", "description": "", "price": 200, "max": 9, "elements": [{"id": "damage", "target": "Sword", "amount": 1}]}]},
  {"type": "Giant", "skills": [
    {"name": "D", "description": "", "price": 50, "max": 9, "elements": [{"id": "damage", "target": "Giant", "amount": 1}]}]}
]})";

class ProgressModelTest : public ::testing::Test {
protected:
    engine::SkillConfig skills = engine::SkillConfig::Parse(kSkills);
    ProgressModel::Economy economy{.beginCoins = 450, .winReward = 1000, .playCost = 100,
                                   .levelsUnlock = {1, 2, 3, 10, 16, 26}};
    ProgressModel model{skills, economy};
};

TEST_F(ProgressModelTest, TheStartingCoinsBuyTheLeastUpgradedSkillsAndKeepTheEntryPrice) {
    // Level 1: the sword is not yet unlocked; of 450 coins A (100) is bought, and B (300) would
    // leave less than the entry price, so 350 are kept.
    const ProgressModel::Upgrades first = model.UpgradesAt(1);
    ASSERT_EQ(first.count(EntityType::Statue), 1u);
    EXPECT_EQ(first.at(EntityType::Statue), (ProgressModel::SkillLevels{1, 0, 0, 0}));
    EXPECT_EQ(first.count(EntityType::Sword), 0u);
    EXPECT_EQ(model.CoinsLeftAt(1), 350);
}

TEST_F(ProgressModelTest, LaterLevelsSpreadTheRewardsWithinEachMaximumAndOnlyOnUnlockedKinds) {
    const std::tuple<int, int, int, int, int> cases[] = {
        // level, A, B, C (sword), D (giant). Level 2: 1250 coins buy C, B, A, C, B (the least
        // upgraded first, the cheaper on a tie) and keep 150.
        {2, 2, 2, 2, 0},
        {6, 2, 5, 9, 0},
        {30, 2, 5, 9, 9},
    };
    for (const auto& [level, a, b, c, d] : cases) {
        SCOPED_TRACE(level);
        ProgressModel::Upgrades held = model.UpgradesAt(level);
        EXPECT_EQ(held[EntityType::Statue][0], a);
        EXPECT_EQ(held[EntityType::Statue][1], b);
        EXPECT_EQ(held[EntityType::Sword][0], c);
        EXPECT_EQ(held[EntityType::Giant][0], d);
        EXPECT_GE(model.CoinsLeftAt(level), economy.playCost);
    }
    EXPECT_THROW(model.UpgradesAt(0), std::out_of_range);
    EXPECT_THROW(model.UpgradesAt(121), std::out_of_range);
}

}  // namespace
