/*
 * Tests the part of the enemy commander that does not depend on a strategy's decisions: the
 * mapping between kinds and indexes, the count of units on the field, the reading and giving of
 * commands, and the errors at setup. A test usually starts a level, joins an EnemyControlDual to
 * the world and then reports births and deaths through the level manager, which passes them on to
 * the commander. StartLevel has to come before Join, because the commander is set up when it is
 * registered.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/strategy/EnemyControlDual.h"
#include "engine/strategy/EnemyControlTestSupport.h"
#include "services/ConfigError.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(EnemyControlKinds, ConvertBetweenIndexAndKindBothWays) {
    // A kind's position in this table is its index, so the order is part of the contract.
    // Strategies list their soldiers by the same positions.
    const EntityType kinds[] = {EntityType::Miner,       EntityType::Sword,       EntityType::Archer,
                                EntityType::Spear,       EntityType::Wizard,      EntityType::Giant,
                                EntityType::Minion,      EntityType::MinerEnemy,  EntityType::SwordEnemy,
                                EntityType::ArcherEnemy, EntityType::SpearEnemy,  EntityType::WizardEnemy,
                                EntityType::GiantEnemy};
    for (std::int32_t index = 0; index < EnemyControl::KindIndexCount; ++index) {
        EXPECT_EQ(EnemyControl::ConvertToEntityType(index), kinds[index]) << index;
        EXPECT_EQ(EnemyControl::ConvertToIndex(kinds[index]), index) << ToString(kinds[index]);
    }
    EXPECT_THROW(EnemyControl::ConvertToEntityType(13), std::out_of_range);
    EXPECT_THROW(EnemyControl::ConvertToEntityType(-1), std::out_of_range);
    // These kinds have no index. The error differs from the one for a bad index: invalid_argument
    // carrying the kind's name, not out_of_range.
    for (const EntityType kind : {EntityType::ArcherTower, EntityType::Statue, EntityType::Healer}) {
        try {
            EnemyControl::ConvertToIndex(kind);
            ADD_FAILURE() << ToString(kind);
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string(ToString(kind))));
        }
    }
}

class EnemyControlCounts : public CommanderTest {};

TEST_F(EnemyControlCounts, CountUnitsOnTheFieldAsTheLevelManagerReportsThem) {
    StartLevel(1, {{4, 3, 2, 0, 0, 0, 2}});
    auto& control = Join<EnemyControlDual>();
    // Seven soldier entries give eight counts, one more than the strategy lists, and a two-entry
    // strategy below gives three.
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));

    // Twins count as their ally kind; the boss is never counted.
    ASSERT_TRUE(levelManager->CreateNewEnemy(EntityType::SwordEnemy));
    levelManager->CreateNewEnemy(EntityType::Sword);
    levelManager->CreateNewEnemy(EntityType::MinerEnemy);
    levelManager->CreateEnemyDefenseMode(EntityType::ArcherEnemy, 0.0f);
    control.AddSoldier(EntityType::Boss);
    // The miner went to index 0, SwordEnemy and Sword both to index 1, and the archer to index 2,
    // although it came through the defence mode call.
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(1, 2, 1, 0, 0, 0, 0, 0));

    // Deaths of enemy miners and minions count under their own index, even below zero.
    levelManager->RemoveEnemy(EntityType::SwordEnemy);
    levelManager->RemoveEnemy(EntityType::ArcherEnemy);
    levelManager->RemoveEnemy(EntityType::MinerEnemy);
    levelManager->RemoveEnemy(EntityType::Minion);
    levelManager->RemoveEnemy(EntityType::Minion);
    // The miner's death lowers index 7 and leaves the 1 at index 0, and two minion deaths bring
    // index 6 to -2. The sword and archer deaths do come off the indexes that their births raised.
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(1, 1, 0, 0, 0, 0, -2, -1));
    EXPECT_TRUE(results.empty());
}

TEST_F(EnemyControlCounts, TheBossDeathIsTheVictory) {
    StartLevel(1, {{2, 1}});
    auto& control = Join<EnemyControlDual>();
    levelManager->RemoveEnemy(EntityType::Boss);
    // The single true is what the LevelCompleted callback recorded. The boss's death leaves the
    // counts untouched.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(0, 0, 0));
}

TEST_F(EnemyControlCounts, KindsPastAShortStrategyKeepTheirOwnCount) {
    StartLevel(1, {{6, 2, 0, 0, 0, 0}});
    auto& control = Join<EnemyControlDual>();
    levelManager->RemoveEnemy(EntityType::MinerEnemy);
    levelManager->CreateNewEnemy(EntityType::GiantEnemy);
    // Index 7 lies beyond what a six-entry strategy starts with, so the counts have to grow to
    // hold the miner's -1. The giant twin still lands on index 5.
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(0, 0, 0, 0, 0, 1, 0, -1));
}

TEST_F(EnemyControlCounts, CommandTasksReadBothSidesAndOrderThroughTheLevelManager) {
    StartLevel(1, {{2, 1}});
    auto& control = Join<EnemyControlDual>();
    EXPECT_TRUE(control.IsDefense());
    EXPECT_FALSE(control.IsEnemyAttack());

    allyCommand.SetCommand(ControlCommand::Attack);
    // "Enemy" is seen from the commander's side, so this reads the player's command. The
    // commander's own state must not follow it.
    EXPECT_TRUE(control.IsEnemyAttack());
    EXPECT_FALSE(control.IsAttack());

    control.Attack();
    // The order goes out through the level manager's callback, which sets the enemy command, and
    // the commander reads it back from there. Without that callback the state would not change.
    EXPECT_TRUE(control.IsAttack());
    control.Retreat();
    EXPECT_TRUE(control.IsRetreat());
    control.Defense();
    EXPECT_TRUE(control.IsDefense());
    EXPECT_THAT(commands, ElementsAre(ControlCommand::Attack, ControlCommand::Retreat, ControlCommand::Defense));
}

TEST_F(EnemyControlCounts, ACommanderNeedsAWorldWithALevelManager) {
    platform::GameObject* object = platform::GameObject::Create("Commander", &view->transform());
    object->AddComponent<Updater>();
    // Adding the component works without a level manager, and only registration fails. A missing
    // Updater, checked at the end, already fails when the component is added.
    auto* lost = object->AddComponent<EnemyControlDual>();
    try {
        world.AddEntity(*lost);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("level manager"));
    }
    EXPECT_FALSE(lost->IsSetUp());

    platform::GameObject* bare = platform::GameObject::Create("NoUpdater", &view->transform());
    EXPECT_THROW(bare->AddComponent<EnemyControlDual>(), std::logic_error);
}

TEST_F(EnemyControlCounts, ALevelPastTheStrategiesCannotBeCommanded) {
    // StartLevel would create a strategy for every level up to 3, so the manager is built by hand
    // with a strategy for level 1 only. It accepts that, and the error comes when the commander
    // joins.
    levelManager.emplace(world, Callbacks(), 3, EnemyConfig({EnemyStrategy(1, "Dual", {2, 1}, {}, {}, 0, 0.0f)}));
    world.Managers().level = &*levelManager;
    try {
        Join<EnemyControlDual>();
        FAIL();
    } catch (const game::ConfigError& error) {
        EXPECT_THAT(error.what(), HasSubstr("level 3"));
    }
}

TEST_F(EnemyControlCounts, ThresholdsComeWhole) {
    // Replaces the full defaults stored by the fixture. A threshold left out is an error that
    // names it and is not filled in from the defaults.
    configManager->SetDefaultString(game::ConfigKey::EnemyControl,
                                    R"({"stronger_for_attack": 0.3, "weaker_for_retreat": 0.5, "weaker_for_defense": 0.5})");
    StartLevel(1, {{2, 1}});
    try {
        Join<EnemyControlDual>();
        FAIL();
    } catch (const game::ConfigError& error) {
        EXPECT_THAT(error.what(), HasSubstr("statue_weaker_for_defense"));
    }
}

}  // namespace
}  // namespace engine::test
