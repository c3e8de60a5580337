/*
 * Tests how a DamageReceiver filters what a dealer sends: a hit may be refused because of its
 * dealer, blocked by the Shootable's defence roll, or passed on to the owner's callback. Defender
 * builds a receiver whose callbacks write to counters in the fixture, and the tests call
 * TakeDamage or GiveHealth and compare those counters. Extreme defence values, 0 and 100, take
 * chance out of the tests that are not about the roll.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/combat/Shootable.h"

namespace engine::combattest {
namespace {

class DamageReceiverTest : public CombatTest {
protected:
    // A registered swordsman whose Shootable blocks with `defense` percent while standing.
    Sword& Defender(std::int32_t defense) {
        Sword& sword = Make<Sword>("Defender", FactionType::Enemy, {}, 1.0e9f, [defense](platform::GameObject& object) {
            object.AddComponent<Shootable>()->SetDefensePercent(defense);
        });
        // Make leaves the entity unregistered, unlike Spawn, so it is added to the world by hand.
        world.AddEntity(sword);
        DamageReceiver& receiver = Get<DamageReceiver>(sword);
        receiver.SetOnTakeDamage([this](Entity& dealer, float amount) {
            ++hits;
            lastDealer = &dealer;
            total += amount;
        });
        receiver.SetOnGiveHealth([this](Entity&, float amount) { healed += amount; });
        receiver.SetOnDefense([this] { ++blocked; });
        return sword;
    }

    Sword& attacker = Spawn<Sword>("Attacker", FactionType::Ally);
    int hits = 0;
    int blocked = 0;
    float total = 0.0f;
    float healed = 0.0f;
    Entity* lastDealer = nullptr;
};

TEST_F(DamageReceiverTest, TheDefenceRollDrawsFromOneToAHundred) {
    struct Case {
        std::int32_t defense;
        bool someBlocked;
        bool someThrough;
    };
    // 0 never blocks and 100 always does, so the draw is never 0 and never above 100; 1 and
    // 99 show that both ends are drawn.
    const Case cases[] = {{0, false, true}, {1, true, true}, {99, true, true}, {100, true, false}, {150, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defense);
        // Each Defender reports to the same fixture counters, so the tallies of the previous case
        // must be cleared first.
        hits = blocked = 0;
        DamageReceiver& receiver = Get<DamageReceiver>(Defender(c.defense));
        // With defence 1 and an even draw, the chance that 2000 hits include no block is
        // 0.99^2000, about two in a billion, so the random test is stable in practice.
        for (int i = 0; i < 2000; ++i) receiver.TakeDamage(&attacker, 1.0f);
        EXPECT_EQ(hits + blocked, 2000);
        EXPECT_EQ(blocked > 0, c.someBlocked) << blocked;
        EXPECT_EQ(hits > 0, c.someThrough) << hits;
    }
}

TEST_F(DamageReceiverTest, AHitThatGetsThroughReachesTheOwnerWithItsDealer) {
    DamageReceiver& receiver = Get<DamageReceiver>(Defender(0));
    receiver.TakeDamage(&attacker, 12.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(lastDealer, &attacker);
    EXPECT_FLOAT_EQ(total, 12.5f);
}

TEST_F(DamageReceiverTest, HealingHasNoDefenceRoll) {
    // Defence 100 blocks each hit, so a heal that arrives shows that no roll was made.
    DamageReceiver& receiver = Get<DamageReceiver>(Defender(100));
    receiver.GiveHealth(&attacker, 8.0f);
    EXPECT_FLOAT_EQ(healed, 8.0f);
    EXPECT_EQ(blocked, 0);
}

TEST_F(DamageReceiverTest, HitsAndHealsFromAMissingOrDeadDealerAreDropped) {
    // Defence 0 lets hits through, so a count of zero means the dealer itself was refused.
    DamageReceiver& receiver = Get<DamageReceiver>(Defender(0));
    Sword& dead = Spawn<Sword>("Dead", FactionType::Ally);
    dead.KillMe();
    for (Entity* dealer : {static_cast<Entity*>(nullptr), static_cast<Entity*>(&dead)}) {
        receiver.TakeDamage(dealer, 10.0f);
        receiver.GiveHealth(dealer, 10.0f);
    }
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(blocked, 0);
    EXPECT_FLOAT_EQ(healed, 0.0f);
}

TEST_F(DamageReceiverTest, WithoutAShootableEveryHitGetsThrough) {
    Sword& plain = Spawn<Sword>("Plain", FactionType::Enemy);
    int taken = 0;
    Get<DamageReceiver>(plain).SetOnTakeDamage([&](Entity&, float) { ++taken; });
    for (int i = 0; i < 50; ++i) Get<DamageReceiver>(plain).TakeDamage(&attacker, 1.0f);
    EXPECT_EQ(taken, 50);
}

}  // namespace
}  // namespace engine::combattest
