/*
 * Checks a level manager that sums each side's points, looks up the enemy's strategy, reads statue
 * health, and passes purchases and orders on to its callbacks. The fixture's callbacks leave their
 * calls in a list as text, so tests can compare what was passed on and in which order. Some
 * effects go through the world instead, where an enemy commander is told of units added and
 * killed. Managers built with {} have no callbacks and show what is left when nobody listens.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/manager/DefaultLevelManagerTestSupport.h"
#include "engine/manager/KillBookkeeping.h"
#include "services/ConfigError.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

class LevelManagerTest : public LevelTest {};

TEST_F(LevelManagerTest, MatchPointsAreRecountedFromTheLivingUnitsAtEveryStep) {
    EXPECT_EQ(level->GetMatchPoint(), (MatchPoint{0.0f, 0.0f}));
    SpawnUnit("Ally1", FactionType::Ally, 100.0f);
    Sword& wounded = SpawnUnit("Ally2", FactionType::Ally, 60.0f);
    Sword& enemy = SpawnUnit("Enemy", FactionType::Enemy, 80.0f);
    Sword& fallen = SpawnUnit("Fallen", FactionType::Ally, 200.0f);
    SpawnUnit("Pointless", FactionType::Ally, 300.0f, /*withPoints=*/false);
    HealthOf(wounded).TakeDamage(9.3f);  // 50.7 left counts as 50
    fallen.KillMe();

    world.Step(kStep);
    // The 150 is 100 from Ally1 and 50 from the wounded unit; the 200 of the killed unit and the
    // 300 of the one without points must stay out.
    EXPECT_EQ(level->GetMatchPoint(), (MatchPoint{150.0f, 80.0f}));
    world.Step(kStep);
    EXPECT_EQ(level->GetMatchPoint(), (MatchPoint{150.0f, 80.0f})) << "points must not add up over steps";

    enemy.KillMe();
    // Called directly, with no world step after the kill: a killed unit is already left out of the
    // next recount.
    level->UpdateProcess();
    EXPECT_EQ(level->GetMatchPoint(), (MatchPoint{150.0f, 0.0f}));
}

TEST_F(LevelManagerTest, StrategiesAreFoundByPositionAndZeroMeansTheCurrentLevel) {
    EXPECT_EQ(level->CurrentLevel(), 2);
    const EnemyStrategy& current = level->GetEnemyStrategy(0);
    // The argument is a place in the list counted from 1, not the level number in the entry: place
    // 2 holds an entry whose Level() is 7. Equal addresses show that one stored strategy is handed
    // out, not copies.
    EXPECT_EQ(&current, &level->GetEnemyStrategy(2));
    EXPECT_EQ(current.Level(), 7);
    EXPECT_EQ(current.Mode(), "Defense");
    EXPECT_EQ(current.Soldiers(), (std::vector<std::int32_t>{0, 4, 1}));
    EXPECT_EQ(current.Skills(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(current.Reinforcements(), (std::vector<std::int32_t>{0, 2, 0}));
    EXPECT_EQ(current.AttackTime(), 3);
    EXPECT_EQ(current.AttackDelay(), 30.5f);
    EXPECT_EQ(level->GetEnemyStrategy(3).Soldiers(), (std::vector<std::int32_t>{4}));
}

TEST_F(LevelManagerTest, ALevelWithoutAStrategyIsAnErrorNamingTheLevel) {
    // Neither number has a strategy. The exception is caught by hand because its message has to
    // name the level; FAIL ends the test when nothing is thrown.
    for (const std::int32_t missing : {4, -1}) {
        try {
            level->GetEnemyStrategy(missing);
            FAIL() << "level " << missing << " has a strategy";
        } catch (const game::ConfigError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("enemy_strategy"), std::string::npos) << message;
            EXPECT_NE(message.find("level " + std::to_string(missing)), std::string::npos) << message;
        }
    }
    // A current level with no strategy does not stop construction; the error comes with the
    // lookup.
    DefaultLevelManager beyond(world, {}, 9);
    EXPECT_THROW(beyond.GetEnemyStrategy(0), game::ConfigError);
}

TEST_F(LevelManagerTest, ConstructionFailsOnAMissingOrBrokenStrategyDocument) {
    config->SetDefaultString(game::ConfigKey::EnemyStratergy, R"({"levels": [{"level": 1}]})");
    try {
        DefaultLevelManager broken(world, {}, 1);
        FAIL() << "a strategy without members was accepted";
    } catch (const game::ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("levels[0]"), std::string::npos) << error.what();
    }
    // Two different failures: a service that has no strategy to give is a ConfigError, no service
    // at all a logic_error. The pointer to this local object is replaced by null before the object
    // goes out of scope.
    const game::NullConfigManager empty;
    world.Services().config = &empty;
    EXPECT_THROW(DefaultLevelManager(world, {}, 1), game::ConfigError);
    world.Services().config = nullptr;
    EXPECT_THROW(DefaultLevelManager(world, {}, 1), std::logic_error) << "a world without a configuration service";
}

TEST_F(LevelManagerTest, StatueHealthIsTheFirstStatueOfTheSideAndZeroWithoutOne) {
    engine::Statue& ally = MakeStatue("AllyStatue", FactionType::Ally, 1000.0f);
    ASSERT_TRUE(world.AddEntity(ally));
    HealthOf(ally).TakeDamage(250.0f);
    EXPECT_FLOAT_EQ(level->GetStatuePercentHealth(FactionType::Ally), 0.75f);
    EXPECT_EQ(level->GetStatuePercentHealth(FactionType::Enemy), 0.0f);

    HealthOf(ally).TakeDamage(1000.0f);  // falls and is killed
    // Removes the fallen statue without a step, so the side has none and the answer is zero.
    world.ProcessDestroy();
    EXPECT_EQ(level->GetStatuePercentHealth(FactionType::Ally), 0.0f);
}

TEST_F(LevelManagerTest, InstantSoldiersForTheAllyStopAtAFullArmyOnly) {
    struct Case {
        FactionType faction;
        bool full;
        bool made;
    };
    for (const Case c : {Case{FactionType::Ally, false, true}, Case{FactionType::Ally, true, false},
                         Case{FactionType::Enemy, true, true}}) {
        // Cleared for each case, so the count belongs to that case and only the last one's call is
        // left after the loop. A full army blocks the ally; the enemy is served even with the flag
        // set.
        calls.clear();
        allyArmyFull = c.full;
        Entity* unit = level->CreateInstantNewSoldier(EntityType::Minion, c.faction, platform::Vector3{2.5f, 0.0f, 0.0f});
        EXPECT_EQ(unit != nullptr, c.made) << ToString(c.faction) << " full=" << c.full;
        EXPECT_EQ(calls.size(), c.made ? 1u : 0u);
    }
    EXPECT_EQ(calls, (Calls{"CreateInstantNewSoldier(Minion, Enemy, 2.5)"}));

    DefaultLevelManager unbound(world, {}, 1);
    EXPECT_EQ(unbound.CreateInstantNewSoldier(EntityType::Sword, FactionType::Enemy, std::nullopt), nullptr);
}

TEST_F(LevelManagerTest, BoughtAndWaveUnitsAreCountedByTheFirstCommander) {
    // Bought with no commander in the world: the purchase still happens.
    EXPECT_TRUE(level->CreateNewEnemy(EntityType::Archer));

    auto& commander = Make<CountingEnemyControl>("Commander", FactionType::Enemy);
    ASSERT_TRUE(world.AddEntity(commander));
    EXPECT_TRUE(level->CreateNewEnemy(EntityType::Sword));
    enemyCanBuy = false;
    EXPECT_FALSE(level->CreateNewEnemy(EntityType::Giant));
    level->CreateEnemyDefenseMode(EntityType::Spear, 0.5f);

    // The Archer was bought before a commander joined and is not made up for later. The refused
    // Giant reaches the callback but is not counted, while the Spear of the defence mode is.
    EXPECT_EQ(commander.added, (std::vector<EntityType>{EntityType::Sword, EntityType::Spear}));
    EXPECT_EQ(calls, (Calls{"CreateNewEnemy(Archer)", "CreateNewEnemy(Sword)", "CreateNewEnemy(Giant)",
                            "CreateEnemyDefenseMode(Spear, 0.5)"}));

    DefaultLevelManager unbound(world, {}, 1);
    EXPECT_FALSE(unbound.CreateNewEnemy(EntityType::Sword));
    EXPECT_EQ(commander.added.size(), 2u);
}

TEST_F(LevelManagerTest, AnEnemySoldierIsUncountedAtTheMomentItIsKilled) {
    // This listener ties a kill to the commander's count. No step follows the kills, so the entry
    // has to be made within KillMe itself, and only for the enemy's unit.
    world.AddDestroyListener(std::make_unique<KillBookkeeping>());
    auto& commander = Make<CountingEnemyControl>("Commander", FactionType::Enemy);
    ASSERT_TRUE(world.AddEntity(commander));
    Sword& enemy = SpawnUnit("Enemy", FactionType::Enemy, 10.0f);
    Sword& ally = SpawnUnit("Ally", FactionType::Ally, 10.0f);

    enemy.KillMe();
    ally.KillMe();
    EXPECT_EQ(commander.removed, (std::vector<EntityType>{EntityType::SwordEnemy}));
}

TEST_F(LevelManagerTest, OrdersArePassedOnToTheirCallbacks) {
    level->ShowReinforcementsDialog();
    level->CreateReinforcement(EntityType::Sword, 0.2f);
    level->EnemyRetreat();
    level->EnemyDefense();
    level->EnemyAttack();
    level->CreateBoss(FactionType::Enemy);
    level->GiveStatueHealth(FactionType::Ally, 30);
    EXPECT_EQ(calls, (Calls{"ShowReinforcementsDialog", "CreateReinforcements(Sword, 0.2)", "Retreat", "Defense",
                            "Attack", "CreateBoss(Enemy)", "GiveStatueHealth(Ally, 30)"}));

    // Every entry may be empty.
    DefaultLevelManager unbound(world, {}, 1);
    // Nothing is compared here: the calls only have to return without throwing.
    unbound.ShowReinforcementsDialog();
    unbound.CreateReinforcement(EntityType::Sword, 0.0f);
    unbound.CreateEnemyDefenseMode(EntityType::Sword, 0.0f);
    unbound.EnemyRetreat();
    unbound.EnemyDefense();
    unbound.EnemyAttack();
    unbound.CreateBoss(FactionType::Ally);
    unbound.GiveStatueHealth(FactionType::Ally, 10);
    unbound.LevelCompleted(true);
    unbound.RemoveEnemy(EntityType::SwordEnemy);
}

TEST_F(LevelManagerTest, OnlyTheFirstEndOfTheBattleIsReported) {
    level->LevelCompleted(false);
    // The first result stands even against a later win, so the manager has to remember that the
    // end was already reported.
    level->LevelCompleted(true);
    level->LevelCompleted(false);
    EXPECT_EQ(calls, (Calls{"LevelCompleted(false)"}));
}

}  // namespace
}  // namespace engine::test
