/*
 * Checks whom the faction managers pick as targets. The manager called enemies searches the Enemy
 * side's units on behalf of an ally, and allies does the reverse. GetNearestEnemyInRange picks an
 * opponent to fight, GetNearestInRange a hurt unit to heal, and GetEnemiesInRange lists those an
 * area hit reaches. Most tests spawn units, query from a point and compare pointers, removing
 * units where a later query must not see them. The last one compares long-lived managers with
 * newly made ones while the world changes.
 */
#include <random>

#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/combat/DefaultFactionManager.h"
#include "engine/combat/MeleeDamageDealer.h"

namespace engine::combattest {
namespace {

class FactionManagerTest : public CombatTest {
protected:
    // Two dealers already fighting `target`.
    void Crowd(Entity& target) {
        // Two matches are enough to make a target count as crowded. The dealers stand at x = -5,
        // out of reach of the short-range queries made from x = 0.
        for (const char* name : {"Crowd1", "Crowd2"}) {
            Sword& dealer = Spawn<Sword>(name, FactionType::Ally, {-5, 0, 0});
            fight.AddNewMatch(Get<DamageReceiver>(target), *dealer.gameObject().AddComponent<MeleeDamageDealer>());
        }
    }
};

TEST_F(FactionManagerTest, TheBestEnemyIsChosenByTierThenDistance) {
    struct Candidate {
        // These names hide the entity classes inside Candidate only, so Spawn<Miner> below still
        // means the class. A Soldier candidate is spawned as a Sword.
        enum Kind { Soldier, Miner, Statue } kind;
        float x;
    };
    struct Case {
        const char* name;
        // Seen by an ally at x = 0 (enemies behind it are at negative x) with range 5.
        Candidate first;
        Candidate second;
        // 0 or 1: which candidate wins.
        int winner;
    };
    using C = Candidate;
    // Taken together the cases give this order: soldier behind, soldier in front, miner behind,
    // then miner in front level with statue behind, and last statue in front. Distance decides
    // only within a tier, so a soldier 4 away beats a miner 0.5 away.
    const Case cases[] = {
        {"a soldier behind beats a nearer soldier in front", {C::Soldier, 2}, {C::Soldier, -1}, 1},
        {"of two soldiers in front the nearer", {C::Soldier, 3}, {C::Soldier, 1}, 1},
        {"a soldier in front beats a miner behind", {C::Miner, -0.5f}, {C::Soldier, 4}, 1},
        {"a miner behind beats a miner in front", {C::Miner, 0.5f}, {C::Miner, -4}, 1},
        {"a miner beats a statue", {C::Statue, 1}, {C::Miner, 4}, 1},
        {"a miner in front and a statue behind share a tier", {C::Statue, -1}, {C::Miner, 2}, 0},
        {"a statue behind beats a statue in front", {C::Statue, 0.5f}, {C::Statue, -4}, 1},
        {"equal scores: the earlier", {C::Soldier, 2}, {C::Soldier, 2}, 0},
        {"at the seeker's own x is in front", {C::Soldier, 0}, {C::Soldier, -0.5f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Entity*> made;
        for (const Candidate& candidate : {c.first, c.second}) {
            const platform::Vector3 at{candidate.x, 0, 0};
            if (candidate.kind == C::Soldier) made.push_back(&Spawn<Sword>("Soldier", FactionType::Enemy, at));
            if (candidate.kind == C::Miner) made.push_back(&Spawn<Miner>("Miner", FactionType::Enemy, at));
            if (candidate.kind == C::Statue) made.push_back(&Spawn<Statue>("Statue", FactionType::Enemy, at));
        }
        // The entities are stored in the order they were spawned, so the winner's number is also
        // its index, and a tie must give index 0.
        EXPECT_EQ(enemies.GetNearestEnemyInRange({0, 0, 0}, 5.0f), made[static_cast<std::size_t>(c.winner)]);
        // Without the removal these units would still be candidates in the next case.
        for (Entity* entity : made) world.RemoveEntity(*entity);
    }
}

TEST_F(FactionManagerTest, ForTheEnemySideBehindIsTowardsGreaterX) {
    Sword& behind = Spawn<Sword>("Behind", FactionType::Ally, {12, 0, 0});
    Spawn<Sword>("InFront", FactionType::Ally, {9.5f, 0, 0});
    // The unit behind is 2 away and the one in front only 0.5, so the answer can come only from
    // the tier. For this side the direction of behind is mirrored.
    EXPECT_EQ(allies.GetNearestEnemyInRange({10, 0, 0}, 3.0f), &behind);
}

TEST_F(FactionManagerTest, ACrowdedEnemyIsChosenOnlyWhenNothingElseIsInRange) {
    Sword& crowded = Spawn<Sword>("Crowded", FactionType::Enemy, {1, 0, 0});
    Crowd(crowded);
    Miner& miner = Spawn<Miner>("Miner", FactionType::Enemy, {2, 0, 0});
    // A soldier normally beats a miner, and this one is nearer too, so only the crowding can
    // explain the choice.
    EXPECT_EQ(enemies.GetNearestEnemyInRange({0, 0, 0}, 3.0f), &miner);
    world.RemoveEntity(miner);
    EXPECT_EQ(enemies.GetNearestEnemyInRange({0, 0, 0}, 3.0f), &crowded);

    Sword& alsoCrowded = Spawn<Sword>("AlsoCrowded", FactionType::Enemy, {2.5f, 0, 0});
    Crowd(alsoCrowded);
    // Crowded units are not compared by distance: the one at 2.5 wins over the one at 1 because it
    // comes later.
    EXPECT_EQ(enemies.GetNearestEnemyInRange({0, 0, 0}, 3.0f), &alsoCrowded) << "the last crowded one is kept";
}

TEST_F(FactionManagerTest, OnlyLivingReceiversOfTheSideOutsideTheRearAreaAndStrictlyInRangeAreFound) {
    struct Case {
        const char* name;
        std::function<void(Sword&)> spoil;
    };
    // Each entry breaks a single condition and leaves the others met. In the last one the unit
    // stands exactly 3 away with a range of 3, which the strict comparison rejects.
    const Case cases[] = {
        {"dead", [](Sword& s) { s.KillMe(); }},
        {"takes no damage", [](Sword& s) { Get<FactionComponent>(s).SetReceiver(ReceiverType::NotReceiver); }},
        {"other side", [](Sword& s) { Get<FactionComponent>(s).SetFaction(FactionType::Ally); }},
        {"in the rear area", [](Sword& s) { Get<FactionComponent>(s).SetInRearArea(true); }},
        {"exactly at the range", [](Sword& s) { s.transform().SetLocalPosition({0, -3, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sword& sword = Spawn<Sword>("Hurt", FactionType::Enemy, {1, 1, 0});
        // The wound is needed for GetNearestInRange, which passes over units at full health.
        // Without it that query would return null whatever the case did.
        Get<Health>(sword).TakeDamage(10.0f);
        // The unit is about 1.41 away and must be found first, so that the null below can be put
        // down to the change.
        ASSERT_EQ(enemies.GetNearestEnemyInRange({0, 0, 0}, 3.0f), &sword);
        c.spoil(sword);
        EXPECT_EQ(enemies.GetNearestEnemyInRange({0, 0, 0}, 3.0f), nullptr);
        EXPECT_EQ(enemies.GetNearestInRange({0, 0, 0}, 3.0f), nullptr);
        EXPECT_TRUE(enemies.GetEnemiesInRange({0, 0, 0}, 3.0f).empty());
        world.RemoveEntity(sword);
    }
}

TEST_F(FactionManagerTest, AreaHitsListEveryReceiverInRangeInWorldOrder) {
    Sword& a = Spawn<Sword>("A", FactionType::Enemy, {1.9f, 0, 0});
    Spawn<Sword>("Far", FactionType::Enemy, {2, 0, 0});
    // Depth is ignored: on x and y the statue is about 1.41 away, though with its z of 5 it would
    // be about 5.2 away and out of range.
    Statue& statue = Spawn<Statue>("Statue", FactionType::Enemy, {-1, 1, 5});
    Miner& miner = Spawn<Miner>("Miner", FactionType::Enemy, {0, 0, 0});
    Spawn<Sword>("Ally", FactionType::Ally, {0, 0, 0});
    // The list follows the order of spawning and not distance, so the sword at 1.9 comes before
    // the miner at 0. Far, at exactly 2, is left out.
    const std::vector<DamageReceiver*> expected{&Get<DamageReceiver>(a), &Get<DamageReceiver>(statue),
                                                &Get<DamageReceiver>(miner)};
    EXPECT_EQ(enemies.GetEnemiesInRange({0, 0, 0}, 2.0f), expected);
}

TEST_F(FactionManagerTest, HealersLookForTheNearestHurtSoldierOrMiner) {
    Spawn<Sword>("Full", FactionType::Ally, {0.5f, 0, 0});
    // The statue has lost health and is near, so its kind is the reason it is passed over. The
    // sword below is likewise hurt and near, but is marked as no receiver.
    Statue& statue = Spawn<Statue>("Statue", FactionType::Ally, {0.5f, 0, 0}, 1000);
    Get<Health>(statue).TakeDamage(100);
    Sword& tower = Spawn<Sword>("Tower", FactionType::Ally, {0.5f, 0, 0});
    Get<FactionComponent>(tower).SetReceiver(ReceiverType::NotReceiver);
    Get<Health>(tower).TakeDamage(10);
    EXPECT_EQ(allies.GetNearestInRange({0, 0, 0}, 4.0f), nullptr) << "full health, a statue and a tower";

    Miner& miner = Spawn<Miner>("Miner", FactionType::Ally, {-2, 0, 0});
    Get<Health>(miner).TakeDamage(1);
    // This sword has lost 50 health against the miner's 1 but stands 3 away instead of 2, which
    // shows that nearness counts and not the size of the wound.
    Sword& far = Spawn<Sword>("Far", FactionType::Ally, {3, 0, 0});
    Get<Health>(far).TakeDamage(50);
    EXPECT_EQ(allies.GetNearestInRange({0, 0, 0}, 4.0f), &miner);

    Sword& tie = Spawn<Sword>("Tie", FactionType::Ally, {2, 0, 0});
    Get<Health>(tie).TakeDamage(1);
    EXPECT_EQ(allies.GetNearestInRange({0, 0, 0}, 4.0f), &miner) << "of two equally near, the earlier";
}

// A manager that has just been made scans the whole world; a long-lived one, queried
// repeatedly while nothing moves, looks only near the seeker. Both must answer alike through
// moves, deaths, removals, crowding, rear areas and ties of distance.
TEST_F(FactionManagerTest, RepeatedQueriesAnswerAsAFullScanDoesThroughChanges) {
    // The fixed seed repeats the same draws on every run, so a disagreement can be reproduced.
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> coarseX(-40, 40);
    std::uniform_real_distribution<float> y(-1.0f, 1.0f);
    std::vector<Entity*> units;
    for (int i = 0; i < 60; ++i) {
        // Whole numbers of x make ties of distance common.
        const platform::Vector3 at{static_cast<float>(coarseX(rng)), i % 3 == 0 ? 0.0f : y(rng), 0};
        // Even indices are enemies and odd ones allies, and multiples of 7 are miners. The changes
        // further down pick their units by these rules.
        const FactionType side = i % 2 == 0 ? FactionType::Enemy : FactionType::Ally;
        if (i % 7 == 0) {
            units.push_back(&Spawn<Miner>("Miner", side, at));
        } else {
            units.push_back(&Spawn<Sword>("Sword", side, at));
        }
    }
    Crowd(*units[2]);
    Crowd(*units[4]);
    // Beside ordinary ranges there is a negative one and one of 200, which covers the whole field
    // of x from -40 to 40.
    const float ranges[] = {3.0f, 8.0f, 0.5f, -3.0f, 200.0f};
    auto agree = [&](const char* stage) {
        SCOPED_TRACE(stage);
        for (int q = 0; q < 12; ++q) {
            // The first two where the moves and the late unit land.
            const float x = q < 2 ? static_cast<float>(q) : static_cast<float>(coarseX(rng)) + 0.5f * static_cast<float>(q % 2);
            const platform::Vector3 from{x, 0.0f, 0};
            const float range = ranges[q % 5];
            // The first round may have to take in a change, and the second asks again with nothing
            // moved, when the long-lived managers can use what they kept. The fresh managers are
            // made inside the loop so that they have nothing to remember.
            for (int repeat = 0; repeat < 2; ++repeat) {
                DefaultFactionManager freshEnemies(world, FactionType::Enemy);
                DefaultFactionManager freshAllies(world, FactionType::Ally);
                EXPECT_EQ(enemies.GetNearestEnemyInRange(from, range), freshEnemies.GetNearestEnemyInRange(from, range));
                EXPECT_EQ(allies.GetNearestEnemyInRange(from, range), freshAllies.GetNearestEnemyInRange(from, range));
                EXPECT_EQ(enemies.GetEnemiesInRange(from, range), freshEnemies.GetEnemiesInRange(from, range));
                EXPECT_EQ(allies.GetNearestInRange(from, range), freshAllies.GetNearestInRange(from, range));
            }
        }
    };
    agree("as placed");
    // One unit of each side is moved, one through its local position and one through its world
    // position, to the points where the first two queries are made.
    units[10]->transform().SetLocalPosition({0.0f, 0.0f, 0});
    units[11]->transform().SetPosition({1.0f, 0.0f, 0});
    agree("after two moves");
    // 1000 damage is far above the 100 health a unit starts with, so this enemy dies, while the
    // ally after it becomes someone to heal.
    Get<Health>(*units[12]).TakeDamage(1000);
    Get<Health>(*units[13]).TakeDamage(10);
    Get<FactionComponent>(*units[14]).SetInRearArea(true);
    agree("after a death, a wound and a unit going behind its base");
    // Nothing moves and no unit comes or goes here, so a change of side has to be noticed by
    // itself.
    Get<FactionComponent>(*units[15]).SetFaction(FactionType::Enemy);
    Get<FactionComponent>(*units[16]).SetFaction(FactionType::Ally);
    agree("after two units change sides");
    world.RemoveEntity(*units[0]);
    world.RemoveEntity(*units[5]);
    agree("after two removals");
    // From x = 0 with range 3 this unit is exactly at the limit and stays out, while from x = 1
    // with range 8 it is in reach.
    Spawn<Sword>("Late", FactionType::Enemy, {3, 0, 0});
    agree("after a new unit");
    // As many units as before and nothing moved: only the lists tell.
    world.RemoveEntity(*units[6]);
    // Units 6 and 0 are both enemies, so that side's count is also the same as before.
    ASSERT_TRUE(world.AddEntity(*units[0]));
    agree("after one unit out and another back in");
}

}  // namespace
}  // namespace engine::combattest
