/*
 * Checks what each kind of damage dealer does when it is handed a DamageReceiver: strike it, heal
 * it, start a fight or kill its own carrier. The tests attach a dealer to a spawned entity and
 * call it directly, with no physics contact involved. The outcome is then read from the receiver's
 * Health, from callbacks set on the receiver or dealer, or from the recorded sounds. Google Test
 * builds a new fixture for each test, so damage does not carry over from one to the next.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/combat/CastDamageDealer.h"
#include "engine/combat/HealerDamageDealer.h"
#include "engine/combat/InstantDamageDealer.h"
#include "engine/combat/MagicDamageDealer.h"
#include "engine/combat/MeleeDamageDealer.h"
#include "engine/combat/RangeDamageDealer.h"

namespace engine::combattest {
namespace {

class DamageDealerTest : public CombatTest {
protected:
    template <class D>
    D& DealerOn(Entity& entity) {
        return *entity.gameObject().AddComponent<D>();
    }

    // This is the health now missing, not a sum of hits: healing lowers it again, so 40 of damage
    // followed by a heal of 25 reads 15.
    static float Taken(Entity& entity) { return Get<Health>(entity).TakenDamage(); }

    Sword& attacker = Spawn<Sword>("Attacker", FactionType::Ally);
    Sword& enemy = Spawn<Sword>("Enemy", FactionType::Enemy, {1, 0, 0});
    Statue& statue = Spawn<Statue>("Statue", FactionType::Enemy, {3, 0, 0}, 1000);
};

TEST_F(DamageDealerTest, MeleeAndMagicHitEveryReceiverGivenInOrder) {
    // The casts give both list elements one type, without which the braced list could not be
    // deduced. Both dealers are attached to the attacker before the first round starts.
    for (DamageDealer* dealer : {static_cast<DamageDealer*>(&DealerOn<MeleeDamageDealer>(attacker)),
                                 static_cast<DamageDealer*>(&DealerOn<MagicDamageDealer>(attacker))}) {
        std::vector<std::string> order;
        // The callbacks hold this round's order by reference, so they must be set again in each
        // round; the previous round's vector is gone by then.
        Get<DamageReceiver>(enemy).SetOnTakeDamage([&](Entity& from, float) { order.push_back("enemy"); EXPECT_EQ(&from, &attacker); });
        Get<DamageReceiver>(statue).SetOnTakeDamage([&](Entity&, float) { order.push_back("statue"); });
        // The statue is listed first although the enemy was spawned first, so the expected order
        // can only come from the list.
        dealer->AddReceivers({&Get<DamageReceiver>(statue), &Get<DamageReceiver>(enemy)}, 5.0f);
        EXPECT_EQ(order, (std::vector<std::string>{"statue", "enemy"}));
    }
}

TEST_F(DamageDealerTest, AReceiverDestroyedByAnEarlierHitOfTheSameBlastIsSkipped) {
    auto& magic = DealerOn<MagicDamageDealer>(attacker);
    Sword& second = Spawn<Sword>("Second", FactionType::Enemy);
    DamageReceiver* secondReceiver = &Get<DamageReceiver>(second);
    Get<DamageReceiver>(enemy).SetOnTakeDamage(
        [&](Entity&, float) { platform::Engine::Current().DestroyImmediate(&second.gameObject()); });
    // Both pointers are in the list before the first hit destroys the second soldier, so the
    // dealer has to find out during the loop that a later entry is gone.
    magic.AddReceivers({&Get<DamageReceiver>(enemy), secondReceiver}, 5.0f);
    EXPECT_TRUE(view->transform().Find("Second") == nullptr);
}

TEST_F(DamageDealerTest, AMeleeContactStartsAFightWithTheReceiversEntity) {
    auto& melee = DealerOn<MeleeDamageDealer>(attacker);
    melee.OnCollisionEntered(Get<DamageReceiver>(enemy));  // no callback yet: nothing happens
    Entity* started = nullptr;
    melee.SetOnStartFight([&](Entity& with) { started = &with; });
    melee.OnCollisionEntered(Get<DamageReceiver>(enemy));
    EXPECT_EQ(started, &enemy);
    EXPECT_FLOAT_EQ(Taken(enemy), 0.0f) << "touching is not striking";
}

TEST_F(DamageDealerTest, TheReachThatKeepsAMatchDependsOnTheKindAndTheState) {
    auto& melee = DealerOn<MeleeDamageDealer>(attacker);
    auto& ranged = DealerOn<RangeDamageDealer>(enemy);
    melee.SetRange(3.0f);
    ranged.SetRange(3.0f);
    melee.SetDistanceFromDealer(1.5f);
    ranged.SetDistanceFromDealer(1.5f);
    for (SoldierState state : {SoldierState::Idle, SoldierState::Prepair, SoldierState::Attack, SoldierState::Fight}) {
        SCOPED_TRACE(ToString(state));
        // A range of 3 comes back squared as 9, while the distance of 1.5 comes back as given
        // because it is already a squared value. A melee dealer switches to it in Fight; a ranged
        // one keeps 9 there too.
        EXPECT_FLOAT_EQ(melee.GetRangeByState(state), state == SoldierState::Fight ? 1.5f : 9.0f);
        EXPECT_FLOAT_EQ(ranged.GetRangeByState(state), 9.0f);
    }
}

TEST_F(DamageDealerTest, StillInRangeIsASquaredDistanceInXAndYInclusive) {
    auto& melee = DealerOn<MeleeDamageDealer>(attacker);
    struct Case {
        platform::Vector3 at;
        float range;
        bool inRange;
    };
    // Ranges here are squared already and the attacker stands at x = y = 0. For example {0, -2, 0}
    // gives 4, which still counts against 4, while 1.01 gives 1.0201 and misses 1. Depth is
    // ignored, so z = 50 is in reach even with range 0.
    const Case cases[] = {
        {{1, 0, 0}, 1.0f, true},    {{0, -2, 0}, 4.0f, true},  {{1.01f, 0, 0}, 1.0f, false},
        {{0, 0, 50}, 0.0f, true},   {{1, 1, 0}, 1.99f, false}, {{-1, 1, 9}, 2.0f, true},
    };
    DamageReceiver& receiver = Get<DamageReceiver>(enemy);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z << " within " << c.range);
        enemy.transform().SetLocalPosition(c.at);
        EXPECT_EQ(melee.IsStillInRange(receiver, c.range), c.inRange);
    }
    // Back at distance zero, so that death alone can explain the refusal below.
    enemy.transform().SetLocalPosition({});
    enemy.KillMe();
    EXPECT_FALSE(melee.IsStillInRange(receiver, 100.0f)) << "a dead receiver is out of reach";
}

TEST_F(DamageDealerTest, AnArrowSoundsByWhatItHitsHurtsItAndDiesAtOnce) {
    Arrow& arrow = Spawn<Arrow>("Arrow", FactionType::Ally);
    auto& instant = DealerOn<InstantDamageDealer>(arrow);
    instant.AddReceiver(Get<DamageReceiver>(statue), 40.0f);
    EXPECT_FLOAT_EQ(Taken(statue), 40.0f);
    EXPECT_FALSE(arrow.IsAlive());
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0], (PlayedSound{game::Audio::HitByArrow, EntityType::Statue, &statue.transform()}));

    // A second arrow is needed because the first died on the statue.
    Arrow& another = Spawn<Arrow>("Another", FactionType::Ally);
    DealerOn<InstantDamageDealer>(another).AddReceiver(Get<DamageReceiver>(enemy), 40.0f);
    EXPECT_EQ(audio->played.back().entityType, EntityType::SwordEnemy);

    // This dealer still sits on the first, dead arrow. The enemy therefore stays at the 40 taken
    // from the second arrow instead of reaching 80.
    instant.AddReceiver(Get<DamageReceiver>(enemy), 40.0f);
    EXPECT_FLOAT_EQ(Taken(enemy), 40.0f) << "a dead arrow's hit is dropped by the receiver";
}

TEST_F(DamageDealerTest, ARayKnocksSoldiersDownHurtsThemAndStays) {
    Arrow& ray = Spawn<Arrow>("Ray", FactionType::Ally);
    auto& cast = DealerOn<CastDamageDealer>(ray);
    cast.AddReceiver(Get<DamageReceiver>(enemy), 7.0f);
    cast.AddReceiver(Get<DamageReceiver>(statue), 7.0f);
    EXPECT_EQ(enemy.falls, 1);
    EXPECT_FLOAT_EQ(Taken(enemy), 7.0f);
    EXPECT_FLOAT_EQ(Taken(statue), 7.0f);
    EXPECT_TRUE(ray.IsAlive());
}

TEST_F(DamageDealerTest, AHealingBoltHealsByItsSizeAndNeverHurtsOrOverheals) {
    Arrow& bolt = Spawn<Arrow>("Bolt", FactionType::Enemy);
    auto& healer = DealerOn<HealerDamageDealer>(bolt);
    DamageReceiver& receiver = Get<DamageReceiver>(enemy);

    healer.AddReceiver(receiver, -25.0f);
    EXPECT_FLOAT_EQ(Taken(enemy), 0.0f) << "an unhurt unit is not hurt by a heal";

    // The sign of the amount does not matter: -25 brings 40 of damage down to 15, and +25 then
    // stops at 0 instead of going to -10.
    Get<Health>(enemy).TakeDamage(40.0f);
    healer.AddReceiver(receiver, -25.0f);
    EXPECT_FLOAT_EQ(Taken(enemy), 15.0f);
    healer.AddReceiver(receiver, 25.0f);
    EXPECT_FLOAT_EQ(Taken(enemy), 0.0f);
    EXPECT_FLOAT_EQ(Get<Health>(enemy).Value(), 100.0f);
}

}  // namespace
}  // namespace engine::combattest
