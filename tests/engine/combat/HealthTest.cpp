/*
 * Damage is kept as an amount taken, and the tests check how the remaining health, the bar, the
 * incapacitated callback and the breaking sound follow from it. The fixture supplies one sword
 * whose callback feeds a counter, and the bar's timing is driven by calling the sword's Updater by
 * hand. Statues with other maximums cover the sound. The last test adds components to an object
 * without an Updater and expects each to refuse with an error naming both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "CombatTestSupport.h"
#include "engine/combat/Ray.h"
#include "engine/combat/Shootable.h"

namespace engine::combattest {
namespace {

class HealthTest : public CombatTest {
protected:
    HealthTest() {
        health.SetOnIncapacitated([this] { ++incapacitated; });
    }

    bool BarActive() const { return health.Bar()->gameObject().activeSelf(); }

    // Declared before health because members initialise in declaration order and health is looked
    // up on this sword.
    Sword& sword = Spawn<Sword>("Sword", FactionType::Ally);
    Health& health = Get<Health>(sword);
    int incapacitated = 0;
};

TEST_F(HealthTest, HitsShowTheBarUntilTheMaximumIsReachedAndEveryFurtherHitReportsAgain) {
    struct Hit {
        float value;
        int incapacitated;
        bool barActive;
    };
    // Five hits of 30 against a maximum of 100 take 30, 60, 90, 120 and 150. Value() stops at 0
    // from the fourth hit on, while GetCurrentHealth() goes on to 100 - 150 = -50. The callback is
    // not limited to the first time, so the fifth hit raises the count to 2.
    const Hit hits[] = {{70, 0, true}, {40, 0, true}, {10, 0, true}, {0, 1, false}, {0, 2, false}};
    for (const Hit& expected : hits) {
        health.TakeDamage(30);
        SCOPED_TRACE(health.TakenDamage());
        EXPECT_FLOAT_EQ(health.Value(), expected.value);
        EXPECT_EQ(incapacitated, expected.incapacitated);
        EXPECT_EQ(BarActive(), expected.barActive);
        if (expected.barActive) {
            EXPECT_TRUE(health.IsShowBar());
            EXPECT_FLOAT_EQ(health.Bar()->Progress(), expected.value / 100.0f);
        }
    }
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), -50.0f) << "the current health is not clamped";
}

TEST_F(HealthTest, HealingStopsAtTheMaximumAndAnUnhurtEntityRefusesIt) {
    EXPECT_FALSE(health.GiveHealth(50));
    EXPECT_FALSE(BarActive()) << "a refused heal shows nothing";

    health.TakeDamage(30);
    // Only 30 was taken, so a heal of 50 brings the taken amount to 0, not to -20; the surplus is
    // lost.
    EXPECT_TRUE(health.GiveHealth(50));
    EXPECT_FLOAT_EQ(health.TakenDamage(), 0.0f);
    EXPECT_TRUE(health.HealthIsFull());
    EXPECT_FLOAT_EQ(health.Bar()->Progress(), 1.0f);
    EXPECT_TRUE(BarActive());
    EXPECT_FALSE(health.GiveHealth(10));
}

TEST_F(HealthTest, NegativeDamageOverheals) {
    health.TakeDamage(-20);
    EXPECT_FLOAT_EQ(health.TakenDamage(), -20.0f);
    EXPECT_TRUE(health.HealthIsFull());
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 120.0f);
    EXPECT_FLOAT_EQ(health.Value(), 120.0f);
    // The refusal tests for exactly 0 taken, so -20 lets the heal through. The result is then held
    // at 0, which means a heal of 5 costs this unit its 20 extra points.
    EXPECT_TRUE(health.GiveHealth(5)) << "overhealed is not 'nothing taken'";
    EXPECT_FLOAT_EQ(health.TakenDamage(), 0.0f);
}

TEST_F(HealthTest, TheBarHidesTwoSecondsAfterTheLastHit) {
    Updater& updater = Get<Updater>(sword);
    health.TakeDamage(10);
    for (int step = 0; step < 100; ++step) updater.ProcessUpdate(0.016666668f);
    EXPECT_TRUE(BarActive());
    health.TakeDamage(10);  // restarts the two seconds
    // 119 steps are about 1.98 s after the second hit but 3.65 s after the first, so the bar is
    // still up only if the timer restarted. The two steps that follow reach about 2.02 s, passing
    // the limit without depending on how the 120th step rounds.
    for (int step = 0; step < 119; ++step) updater.ProcessUpdate(0.016666668f);
    EXPECT_TRUE(BarActive());
    for (int step = 0; step < 2; ++step) updater.ProcessUpdate(0.016666668f);
    EXPECT_FALSE(BarActive());
    EXPECT_FALSE(health.IsShowBar());
}

TEST_F(HealthTest, JoiningTheWorldAgainClearsTheDamageHidesTheBarAndColoursItBySide) {
    health.TakeDamage(60);
    ASSERT_TRUE(world.RemoveEntity(sword));
    // The side changes while the sword is out of the world, so the bar's new side comes from
    // joining again.
    Get<FactionComponent>(sword).SetFaction(FactionType::Enemy);
    ASSERT_TRUE(world.AddEntity(sword));
    EXPECT_FLOAT_EQ(health.TakenDamage(), 0.0f);
    EXPECT_FALSE(BarActive());
    EXPECT_EQ(health.Bar()->Faction(), FactionType::Enemy);
    EXPECT_FLOAT_EQ(health.MaxHealth(), 100.0f) << "the maximum is the creator's";
}

TEST_F(HealthTest, TheBreakingSoundPlaysOncePerTenthLost) {
    struct Case {
        const char* name;
        float maxHealth;
        std::vector<float> hits;
        // Whether each hit plays the sound, and the tenths recorded after it.
        std::vector<bool> plays;
        std::vector<int> labels;
    };
    // The label is the damage taken divided by a tenth of the maximum, rounded down, and a hit
    // sounds once when the label rises, even by two. For 105 the tenth is cut to 10, so 9.5 + 10.9
    // = 20.4 gives 2, where 10.5 would give 1. Below 10 the fraction is kept: for 5 the tenth is
    // 0.5, and 0.6 taken gives 1. A maximum of 0 yields no tenths and no sound.
    const Case cases[] = {
        {"statue of 1000", 1000, {250, 40, 20}, {true, false, true}, {2, 2, 3}},
        {"tenths of a whole-number tenth", 105, {9.5f, 10.9f, 0.5f}, {false, true, false}, {0, 2, 2}},
        {"maximum below 10", 5, {0.4f, 0.2f, 2.0f}, {false, true, true}, {0, 1, 5}},
        {"no maximum", 0, {10}, {false}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Statue& statue = Spawn<Statue>(c.name, FactionType::Enemy, {}, c.maxHealth);
        Health& statueHealth = Get<Health>(statue);
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            audio->played.clear();
            statueHealth.TakeDamage(c.hits[i]);
            statueHealth.SoundBreak();
            if (c.plays[i]) {
                ASSERT_EQ(audio->played.size(), 1u) << "hit " << i;
                EXPECT_EQ(audio->played[0], (PlayedSound{game::Audio::Broken, EntityType::Unknown, &statue.transform()}));
            } else {
                EXPECT_TRUE(audio->played.empty()) << "hit " << i;
            }
            EXPECT_EQ(statueHealth.SoundLabel(), c.labels[i]) << "hit " << i;
        }
    }
}

using RequiredUpdater = CombatTest;

// These once went on without their updater, leaving a unit whose health, weapon or ray never ran.
TEST_F(RequiredUpdater, AComponentThatRunsOnTheUpdaterNamesItsObjectWhenThereIsNone) {
    struct Case {
        const char* expected;
        std::function<void(platform::GameObject&)> add;
    };
    const Case cases[] = {
        {"\"Lonely\" has no Updater, which its Health needs", [](platform::GameObject& o) { o.AddComponent<Health>(); }},
        {"\"Lonely\" has no Updater, which its Shootable needs",
         [](platform::GameObject& o) { o.AddComponent<Shootable>(); }},
        {"\"Lonely\" has no Updater, which its Ray needs", [](platform::GameObject& o) { o.AddComponent<Ray>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        platform::GameObject* object = platform::GameObject::Create("Lonely", &view->transform());
        try {
            c.add(*object);
            // Reports without throwing under the default settings, so the handler below sees only
            // what adding the component threw.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.expected);
        }
    }
}

}  // namespace
}  // namespace engine::combattest
