/*
 * Checks the strength points of a unit, built from its remaining health and, if it has a
 * Shootable, its strongest blow. Units are made from a table of health and attack values, hurt,
 * and then asked for their points. The last test checks that the world lists the component.
 */
#include <optional>

#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/combat/PointComponent.h"
#include "engine/combat/Shootable.h"

namespace engine::combattest {
namespace {

class PointComponentTest : public CombatTest {
protected:
    // The defaults add no skill damage and multiply by one, leaving the plain amount.
    struct Attack {
        std::vector<float> amount;
        float skillDamage = 0.0f;
        float boostDamage = 1.0f;
    };

    PointComponent& Unit(FactionType faction, float maxHealth, const std::optional<Attack>& attack) {
        Sword& sword = Spawn<Sword>("Unit", faction, {}, maxHealth, [&](platform::GameObject& object) {
            object.AddComponent<PointComponent>();
            // Without an attack the unit gets no Shootable at all, so its points must come from
            // health alone.
            if (!attack) return;
            auto* shootable = object.AddComponent<Shootable>();
            shootable->SetAmount(attack->amount);
            shootable->SetSkillDamage(attack->skillDamage);
            shootable->SetBoostDamage(attack->boostDamage);
        });
        return Get<PointComponent>(sword);
    }
};

TEST_F(PointComponentTest, PointsAreWholeHealthLeftPlusTheStrongestBlow) {
    struct Case {
        const char* name;
        float maxHealth;
        float damageTaken;
        std::optional<Attack> attack;
        std::int32_t points;
    };
    // The blow is the last amount plus skill damage, times the booster: (14 + 2) * 1 on 120.7
    // health gives 136, and a booster of 2 gives 152. Fractions are cut toward zero: 10 - 15.5
    // leaves -5.5, and with a blow of 2 the result is -3, not -4.
    const Case cases[] = {
        {"health and attack", 120.7f, 0, Attack{{10, 14}, 2, 1}, 136},
        {"a damage booster doubles the blow", 120.7f, 0, Attack{{10, 14}, 2, 2}, 152},
        {"the last damage value counts", 50, 0, Attack{{10, 14, 30.9f}, 0, 1}, 80},
        {"no attack", 80.9f, 0.5f, std::nullopt, 80},
        {"overkilled health counts against", 10, 15.5f, Attack{{1, 2}, 0, 1}, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointComponent& points = Unit(FactionType::Enemy, c.maxHealth, c.attack);
        Get<Health>(*points.GetEntity()).TakeDamage(c.damageTaken);
        EXPECT_EQ(points.GetPoint(), c.points);
        EXPECT_EQ(points.GetFactionType(), FactionType::Enemy);
    }
}

TEST_F(PointComponentTest, TheWorldListsPointComponentsForTheLevelsBalance) {
    PointComponent& points = Unit(FactionType::Ally, 100, std::nullopt);
    const auto& listed = world.FindComponents<PointComponent>();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], &points);
}

}  // namespace
}  // namespace engine::combattest
