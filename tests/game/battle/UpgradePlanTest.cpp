/*
 * Checks how an upgrade plan is read from JSON text, picked by a word such as "max" or "model:3",
 * and written as the record the upgrade store loads. The tests share one small skill table, whose
 * kinds and maxima decide which members and levels a plan may hold. Refused plans must throw
 * UpgradePlanError, and for parsed texts and a missing file the message is compared as well.
 */
#include "game/battle/UpgradePlan.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/strategy/SkillConfig.h"
#include "vocabulary/EntityType.h"
#include "services/DefaultDataManager.h"
#include "services/DefaultUpgradeManager.h"
#include "support/StoreTestSupport.h"

namespace {

using engine::EntityType;
using game::UpgradePlan;
using game::UpgradePlanError;

// Two kinds the player upgrades and one only the enemy does, with small maxima.
constexpr std::string_view kSkills = R"({"entities": [
  {"type": "Sword", "skills": [
    {"name": "Helmet", "description": "", "price": 1, "max": 3, "elements": []},
    {"name": "Blade", "description": "", "price": 1, "max": 5, "elements": []}]},
  {"type": "Statue", "skills": [
    {"name": "Wall", "description": "", "price": 1, "max": 2, "elements": []}]},
  {"type": "SwordEnemy", "skills": [
    {"name": "Helmet", "description": "", "price": 1, "max": 3, "elements": []}]}
]})";

class UpgradePlanTest : public ::testing::Test {
protected:
    // Sword has two skills with maxima 3 and 5, Statue one with maximum 2; the limits quoted in
    // the expected messages come from these numbers.
    engine::SkillConfig skills = engine::SkillConfig::Parse(kSkills);
};

TEST_F(UpgradePlanTest, LevelsFillTheSlotsInOrderAndOmittedSlotsStayAtZero) {
    // A kind has four slots whatever its number of skills, so [3, 1] becomes {3, 1, 0, 0} and [2]
    // becomes {2, 0, 0, 0}.
    const UpgradePlan::SkillList list = UpgradePlan::Parse(R"({"Sword": [3, 1], "Statue": [2]})", "plan.json", skills);
    EXPECT_EQ(list, (UpgradePlan::SkillList{{EntityType::Sword, {3, 1, 0, 0}}, {EntityType::Statue, {2, 0, 0, 0}}}));
    EXPECT_TRUE(UpgradePlan::Parse("{}", "plan.json", skills).empty());
}

TEST_F(UpgradePlanTest, BadPlansNameTheFileAndTheMember) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {R"({"Sword": [3, 1],})", "plan.json: the text is not valid JSON at line 1, column 18: Missing a name for object member"},
        {"[1, 2]", "plan.json: expected one object"},
        {R"({"Swordd": [1]})", R"(member "Swordd" is no unit kind the player upgrades (Sword, Statue))"},
        {R"({"SwordEnemy": [1]})", R"(member "SwordEnemy" is no unit kind)"},
        {R"({"Sword": 2})", R"(member "Sword" must be an array of at most 2 levels)"},
        {R"({"Sword": [1, 1, 1]})", R"(member "Sword" must be an array of at most 2 levels)"},
        {R"({"Sword": [1, 6]})", R"(member "Sword[1]" (Blade) must be a whole level from 0 to 5)"},
        {R"({"Sword": [-1]})", R"(member "Sword[0]" (Helmet) must be a whole level from 0 to 3)"},
        {R"({"Sword": [1.5]})", R"(member "Sword[0]" (Helmet))"},
        {R"({"Sword": [1], "Sword": [2]})", R"(member "Sword" appears twice)"},
        {"{\n  \"Sword\": [1]\n  \"Statue\": [1]\n}", "at line 3, column 3"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(std::string(text));
        try {
            // The result is dropped because only the exception matters. A plan that parses falls
            // through to the failure below, and an exception of another type escapes the catch and
            // fails the test as well.
            UpgradePlan::Parse(text, "plan.json", skills);
            ADD_FAILURE() << "accepted";
        } catch (const UpgradePlanError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("upgrade file plan.json: "), std::string::npos) << what;
            EXPECT_NE(what.find(message), std::string::npos) << what;
        }
    }
}

TEST_F(UpgradePlanTest, AMissingFileIsNamed) {
    try {
        UpgradePlan::Load("/nonexistent/plan.json", skills);
        ADD_FAILURE() << "accepted";
    } catch (const UpgradePlanError& e) {
        EXPECT_STREQ(e.what(), "upgrade file /nonexistent/plan.json: cannot be read");
    }
}

TEST_F(UpgradePlanTest, AChoiceNamesNoneTheMaximumTheProgressModelOrAFile) {
    // Both the direct model below and the calls to Choose use this same economy, otherwise their
    // plans could not be compared.
    const game::ProgressModel::Economy economy{
        .beginCoins = 100, .winReward = 1000, .playCost = 100, .levelsUnlock = {1, 1, 3, 10, 16, 26}};
    EXPECT_TRUE(UpgradePlan::Choose("none", 7, skills, economy).empty());
    // Enemy twins are the enemy's; the player upgrades only their own kinds.
    EXPECT_EQ(UpgradePlan::Choose("max", 7, skills, economy),
              (UpgradePlan::SkillList{{EntityType::Sword, {3, 5, 0, 0}}, {EntityType::Statue, {2, 0, 0, 0}}}));

    const game::ProgressModel model(skills, economy);
    // Plain "model" takes the level passed as the second argument, while "model:3" carries its
    // own, so the 9 in the next check has no effect.
    EXPECT_EQ(UpgradePlan::Choose("model", 3, skills, economy), model.UpgradesAt(3));
    EXPECT_EQ(UpgradePlan::Choose("model:3", 9, skills, economy), model.UpgradesAt(3));
    // Guards the two checks above: a model giving the same plan at every level would satisfy them
    // without the level being used.
    EXPECT_NE(UpgradePlan::Choose("model", 3, skills, economy), UpgradePlan::Choose("model", 1, skills, economy));
    EXPECT_TRUE(UpgradePlan::NeedsEconomy("model:3"));
    EXPECT_FALSE(UpgradePlan::NeedsEconomy("max"));

    // The part after the colon must be a whole number in range: 0 and 121 fall outside, and an
    // empty part, a trailing letter and a negative number are refused too.
    for (std::string_view bad : {"model:0", "model:121", "model:", "model:3x", "model:-2"}) {
        SCOPED_TRACE(std::string(bad));
        EXPECT_THROW(UpgradePlan::Choose(bad, 3, skills, economy), UpgradePlanError);
    }
    // Anything else is the path of an upgrade file.
    EXPECT_THROW(UpgradePlan::Choose("/nonexistent/maximum.json", 3, skills, economy), UpgradePlanError);
}

TEST_F(UpgradePlanTest, TheRecordIsWhatTheUpgradeStoreLoads) {
    const UpgradePlan::SkillList list = UpgradePlan::Parse(R"({"Statue": [2], "Sword": [0, 5]})", "plan.json", skills);
    auto storage = std::make_unique<storetest::MemoryStorage>();
    // The record has to be in the storage before the next line moves it into the data manager.
    storage->SetString(game::DefaultUpgradeManager::Key, game::DefaultUpgradeManager::Record(list));
    game::DefaultUpgradeManager store(std::make_shared<game::DefaultDataManager>(std::move(storage)));
    storetest::Start(store);
    EXPECT_EQ(store.GetSkills(), list);
    // The total is the sum over the slots, here 0 + 5 + 0 + 0.
    EXPECT_EQ(store.GetTotalSkill(EntityType::Sword), 5);
}

}  // namespace
