/*
 * Checks how the Dual commander spends on units, calls reinforcements and chooses between attack,
 * retreat and defense. Purchases depend on the level: up to the low-level bound it buys plainly,
 * above it by lottery. Commands depend on the match points of both sides, which are brought up to
 * date by a step, so tests field units, step, and then ask. The base fixture records purchase
 * attempts and commands, and its `canBuy` decides which attempts succeed. The last test runs the
 * shipped tree over all of this.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/strategy/EnemyControlDual.h"
#include "engine/strategy/EnemyControlTestSupport.h"

namespace engine::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class EnemyControlDualTest : public CommanderTest {
protected:
    // Joins without a tree, so purchases happen only when a test asks for them.
    EnemyControlDual& Begin(std::int32_t level, const Plan& plan) {
        StartLevel(level, plan);
        return Join<EnemyControlDual>();
    }

    // One call is one decision, which may buy nothing or, after a refusal, try twice.
    void Decide(EnemyControlDual& control, int times) {
        for (int i = 0; i < times; ++i) control.CheckToCreateEnemy();
    }
};

TEST_F(EnemyControlDualTest, PlainPurchaseBuysSwordsmenUpToTheirMaximumThenMinersWhileFewerThanFour) {
    // The plan allows 6 miners, but the plain purchase stops two short of that, at 4. Twenty
    // decisions are far more than the six purchases, so the rest must buy nothing.
    auto& control = Begin(1, {{6, 2, 0, 0, 0, 0}});
    Decide(control, 20);
    EXPECT_THAT(bought, ElementsAre(EntityType::Sword, EntityType::Sword, EntityType::MinerEnemy, EntityType::MinerEnemy,
                                    EntityType::MinerEnemy, EntityType::MinerEnemy));
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(4, 2, 0, 0, 0, 0, 0));
    EXPECT_TRUE(control.IsReadyToCreateNewEntity());
}

TEST_F(EnemyControlDualTest, AFailedPurchaseBuysAMinerInstead) {
    auto& control = Begin(1, {{6, 2, 0, 0, 0, 0}});
    canBuy = [](EntityType kind) { return kind == EntityType::MinerEnemy; };
    Decide(control, 6);
    // `bought` lists attempts, refused ones included. Four decisions try a swordsman and then get
    // a miner; with 4 miners reached, the last two try the swordsman alone.
    EXPECT_THAT(bought, ElementsAre(EntityType::Sword, EntityType::MinerEnemy, EntityType::Sword, EntityType::MinerEnemy,
                                    EntityType::Sword, EntityType::MinerEnemy, EntityType::Sword,
                                    EntityType::MinerEnemy, EntityType::Sword, EntityType::Sword));
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(4, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(control.IsReadyToCreateNewEntity());
}

// The draw is random, so only the set of purchases is fixed. Two of the five decisions find every
// kind at its maximum.
TEST_F(EnemyControlDualTest, PlainPurchaseDrawsAmongEveryKindBelowItsMaximum) {
    auto& control = Begin(1, {{0, 1, 1, 1, 0, 0, 0}});
    Decide(control, 5);
    // No miner: the enemy keeps two fewer than its maximum of none.
    EXPECT_THAT(bought, UnorderedElementsAre(EntityType::Sword, EntityType::Archer, EntityType::Spear));
}

TEST_F(EnemyControlDualTest, LotteryGivesEachKindBelowHalfItsMaximumOneTicketPerUnitOfIt) {
    store->lowLevel = 25;
    auto& control = Begin(26, {{0, 4, 2}});
    // Refusing all purchases keeps the counts still, so only the AddSoldier calls below change the
    // tickets.
    canBuy = [](EntityType) { return false; };
    control.CheckToCreateEnemy();
    // A ticket is the kind's position in the plan: four for the swordsman's maximum of 4, two for
    // the archer's maximum of 2.
    EXPECT_THAT(control.Lotery(), ElementsAre(1, 1, 1, 1, 2, 2));
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_NE(bought[0], EntityType::MinerEnemy);

    control.AddSoldier(EntityType::SwordEnemy);
    // One swordsman is still below half of 4, so all his tickets stay. The second reaches the half
    // and removes all four at once.
    control.CheckToCreateEnemy();
    EXPECT_THAT(control.Lotery(), ElementsAre(1, 1, 1, 1, 2, 2));
    control.AddSoldier(EntityType::SwordEnemy);
    control.CheckToCreateEnemy();
    EXPECT_THAT(control.Lotery(), ElementsAre(2, 2));
    EXPECT_EQ(bought.back(), EntityType::Archer);

    // With no ticket left nothing is bought, not even a miner.
    control.AddSoldier(EntityType::Archer);
    const std::size_t before = bought.size();
    control.CheckToCreateEnemy();
    EXPECT_TRUE(control.Lotery().empty());
    EXPECT_EQ(bought.size(), before);
}

TEST_F(EnemyControlDualTest, TheLowLevelBoundItselfStillPlaysThePlainPurchase) {
    store->lowLevel = 25;
    // The lottery starts strictly above the bound; at 25 the ticket list is never filled.
    auto& control = Begin(25, {{0, 4, 2}});
    Decide(control, 1);
    EXPECT_TRUE(control.Lotery().empty());
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(EnemyControlDualTest, ReinforcementsComeOnceFreeAndUncounted) {
    auto& control = Begin(1, {{4, 2, 0, 0}, {0, 2, 0, 3}});
    EXPECT_FALSE(control.IsHadReinforcement());
    control.CreateReinforcements();
    EXPECT_TRUE(control.IsHadReinforcement());
    EXPECT_EQ(reinforcementNotices, 1);
    ASSERT_EQ(reinforcements.size(), 5u);
    const std::vector<EntityType> kinds{EntityType::Sword, EntityType::Sword, EntityType::Spear, EntityType::Spear,
                                        EntityType::Spear};
    // Units of one kind are 0.2 s apart, and each kind starts at 0 again.
    const std::vector<float> delays{0.0f, 0.2f, 0.0f, 0.2f, 0.4f};
    for (std::size_t i = 0; i < reinforcements.size(); ++i) {
        EXPECT_EQ(reinforcements[i].kind, kinds[i]) << i;
        EXPECT_FLOAT_EQ(reinforcements[i].delay, delays[i]) << i;
    }
    // Reinforcements stay out of the counts, so they do not use up what the commander may still
    // buy.
    EXPECT_THAT(control.CurrentSoldier(), Each(0));
    EXPECT_TRUE(bought.empty());
}

// Match points of both sides and the answers expected from them; zero means that side fields
// nobody.
struct Balance {
    float ally;
    float enemy;
    bool stronger;
    bool weaker;
};

class EnemyControlDualBalance : public EnemyControlDualTest, public ::testing::WithParamInterface<Balance> {};

TEST_P(EnemyControlDualBalance, DefaultThresholdsCompareTheMatchPoints) {
    auto& control = Begin(1, {{2, 1}});
    EXPECT_FLOAT_EQ(control.StrongerForAttack(), 0.3f);
    EXPECT_FLOAT_EQ(control.WeakerForRetreat(), 0.5f);
    EXPECT_FLOAT_EQ(control.WeakerForDefense(), 0.5f);
    EXPECT_FLOAT_EQ(control.StatueWeakerForDefense(), 0.3f);
    const Balance balance = GetParam();
    if (balance.ally > 0.0f) Field(FactionType::Ally, balance.ally);
    if (balance.enemy > 0.0f) Field(FactionType::Enemy, balance.enemy);
    // The comparison uses points gathered during a step, so it must come after fielding.
    Step(1);
    EXPECT_EQ(control.IsStrongerForAttack(), balance.stronger);
    EXPECT_EQ(control.IsWeakerForRetreat(), balance.weaker);
    EXPECT_EQ(control.IsWeekerForDefense(), balance.weaker);
}

// Both bounds are strict. Against 100 points the enemy needs more than 130 to be stronger and
// fewer than 50 to be weaker, so 130 and 50 themselves count as neither. Two empty sides are
// balanced, and a lone side wins the comparison without a division by zero showing.
INSTANTIATE_TEST_SUITE_P(Points, EnemyControlDualBalance,
                         ::testing::Values(Balance{100, 131, true, false}, Balance{100, 130, false, false},
                                           Balance{100, 100, false, false}, Balance{100, 50, false, false},
                                           Balance{100, 49, false, true}, Balance{0, 0, false, false},
                                           Balance{0, 10, true, false}, Balance{10, 0, false, true}));

TEST_F(EnemyControlDualTest, StatueInDangerBelowItsThresholdFraction) {
    auto& control = Begin(1, {{2, 1}});
    // The player's statue is nearly destroyed and must not matter; the enemy's own, at 0.5, is
    // above the 0.3 threshold.
    PlaceStatue(FactionType::Ally, 0.1f);
    PlaceStatue(FactionType::Enemy, 0.5f);
    EXPECT_FALSE(control.IsStatueWeekerForDefense());
}

TEST_F(EnemyControlDualTest, StatueInDangerAtAQuarter) {
    auto& control = Begin(1, {{2, 1}});
    PlaceStatue(FactionType::Enemy, 0.25f);
    EXPECT_TRUE(control.IsStatueWeekerForDefense());
}

TEST_F(EnemyControlDualTest, ThresholdsFollowTheDocument) {
    // Set before the commander joins, so that it starts with these thresholds instead of the
    // defaults.
    configManager->SetDefaultString(game::ConfigKey::EnemyControl,
                                    R"({"stronger_for_attack": 1, "weaker_for_retreat": 0.25,
                                        "weaker_for_defense": 0.75, "statue_weaker_for_defense": 0.6})");
    auto& control = Begin(1, {{2, 1}});
    Field(FactionType::Ally, 100);
    Field(FactionType::Enemy, 150);
    PlaceStatue(FactionType::Enemy, 0.5f);
    Step(1);
    // A threshold of 1 asks for more than twice the player's points, and 150 is not above 200.
    EXPECT_FALSE(control.IsStrongerForAttack());
    EXPECT_TRUE(control.IsStatueWeekerForDefense());
    EXPECT_FALSE(control.IsWeakerForRetreat());
    // Field adds to what is already there. The player now has 250, and 150 / 250 = 0.6 is below
    // 0.75 for defense but above 0.25 for retreat.
    Field(FactionType::Ally, 150);
    Step(1);
    EXPECT_TRUE(control.IsWeekerForDefense());
    EXPECT_FALSE(control.IsWeakerForRetreat());
    // The player reaches 750, and 150 / 750 = 0.2 falls below the retreat threshold too.
    Field(FactionType::Ally, 500);
    Step(1);
    EXPECT_TRUE(control.IsWeakerForRetreat());
    // 1550 against 750 is more than double, which finally satisfies the attack threshold.
    Field(FactionType::Enemy, 1400);
    Step(1);
    EXPECT_TRUE(control.IsStrongerForAttack());
}

// The shipped tree, ticked by the world's behaviour activity.
TEST_F(EnemyControlDualTest, TreeBuysReinforcesAndCommandsByStrength) {
    StartLevel(1, {{4, 2, 0, 0}, {0, 1}});
    auto& control = Join<EnemyControlDual>("Trees/EnemyControlDual");
    Health& statue = PlaceStatue(FactionType::Enemy, 1.0f);
    Field(FactionType::Ally, 100);
    Field(FactionType::Enemy, 200);
    // 200 points against 100 pass the 1.3 bound, so the tree attacks. Ten steps also suffice for
    // the purchases: two miners, two short of the 4 planned, and both swordsmen.
    Step(10);
    EXPECT_THAT(commands, ElementsAre(ControlCommand::Attack));
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(2, 2, 0, 0, 0));

    // Much weaker: it falls back, and stands at the base once the player attacks.
    Field(FactionType::Ally, 400);
    // The player's points add up to 500, and 200 / 500 = 0.4 is below the 0.5 for falling back.
    Step(10);
    EXPECT_THAT(commands, ElementsAre(ControlCommand::Attack, ControlCommand::Retreat));
    // The strengths have not changed; the player's Attack command alone turns the retreat into
    // defense.
    allyCommand.SetCommand(ControlCommand::Attack);
    Step(10);
    EXPECT_THAT(commands, ElementsAre(ControlCommand::Attack, ControlCommand::Retreat, ControlCommand::Defense));
    EXPECT_FALSE(control.IsHadReinforcement());

    // Its statue in danger brings the reinforcements, once.
    statue.TakeDamage(800.0f);
    Step(10);
    EXPECT_TRUE(control.IsHadReinforcement());
    EXPECT_EQ(reinforcementNotices, 1);
    EXPECT_EQ(reinforcements.size(), 1u);
    // The commander was already defending, so the statue's danger brings no further command.
    EXPECT_EQ(commands.size(), 3u);
}

}  // namespace
}  // namespace engine::test
