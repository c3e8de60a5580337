/*
 * Plays whole scenes over the shipping templates and numbers and checks what comes of them. Each
 * test places units on the field, where allies advance towards larger x and enemies towards
 * smaller x, and then runs frames until a condition holds or a time limit passes. The conditions
 * often record what they see on the way, such as positions or animation states, because the final
 * state alone would not show how it came about. Limits are counted in frames, 60 to the second.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/Mining.h"
#include "engine/behavior/Soldiering.h"
#include "engine/combat/Arrow.h"
#include "engine/combat/DistanceXY.h"
#include "engine/combat/Health.h"
#include "engine/combat/Magic.h"
#include "engine/components/BodyAnimator.h"
#include "engine/components/Move.h"
#include "engine/entities/Base.h"
#include "engine/entities/Mine.h"
#include "engine/entities/RearArea.h"
#include "engine/entities/Soldier.h"
#include "engine/templates/BattleTestSupport.h"
#include "platform/render/Animator.h"

namespace engine::templatetest {
namespace {

class BattleScenarioTest : public BattleTest {
protected:
    static float TakenDamage(Entity& unit) { return Get<Health>(unit).TakenDamage(); }

    // The registered entities of class E, in registration order.
    template <class E>
    std::vector<E*> AllOf() const {
        // Gathered anew on each call, since entities join and leave between frames and the plain
        // pointers are not kept up to date.
        std::vector<E*> found;
        for (Entity* entity : world.Entities()) {
            if (auto* e = dynamic_cast<E*>(entity)) found.push_back(e);
        }
        return found;
    }
};

TEST_F(BattleScenarioTest, SwordsmenUnderAttackMeetFightAndTheFallenOneLeavesTheWorld) {
    AllyCommands().SetCommand(ControlCommand::Attack);
    EnemyCommands().SetCommand(ControlCommand::Attack);
    // A Ref turns false once its object is destroyed. The loser is destroyed during this test, so
    // a plain reference to it would dangle.
    const platform::Ref<Entity> ally(&Create(EntityType::Sword, FactionType::Ally, {10.0f, 0.0f, 0.0f}));
    const platform::Ref<Entity> enemy(&Create(EntityType::SwordEnemy, FactionType::Enemy, {18.0f, 0.0f, 0.0f}));

    // Negative means that no fight has been seen; only the first frame in which both fight sets
    // it.
    float fightDistance = -1.0f;
    const int frames = FramesUntil(
        [&] {
            // This check comes first, so neither unit is read after it has died or been destroyed.
            if (!ally || !enemy || !ally->IsAlive() || !enemy->IsAlive()) return true;
            if (fightDistance < 0.0f && StateOf(*ally) == SoldierState::Fight && StateOf(*enemy) == SoldierState::Fight) {
                fightDistance = DistanceXY::DistancePower2(PositionOf(*ally), PositionOf(*enemy));
            }
            return false;
        },
        90 * kSecond);
    ASSERT_GT(frames, 0) << "nobody fell";
    EXPECT_GE(fightDistance, 0.0f) << "they never fought each other";
    // DistancePower2 gives the squared distance, so the limit is squared as well: 1.5 apart is
    // 2.25 here.
    EXPECT_LT(fightDistance, 1.5f * 1.5f) << "they close in from their reach of 5 and fight face to face";

    const platform::Ref<Entity> winner = ally && ally->IsAlive() ? ally : enemy;
    const platform::Ref<Entity> fallen = winner == ally ? enemy : ally;
    // Removal takes two frames, one to leave the world and one to be destroyed, so each is checked
    // after its own frame.
    Frame();
    EXPECT_FALSE(fallen && Registered(*fallen)) << "the fallen left the world";
    Frame();
    EXPECT_FALSE(fallen) << "and was destroyed";
    ASSERT_TRUE(winner);
    EXPECT_TRUE(Registered(*winner));
    EXPECT_GT(TakenDamage(*winner), 0.0f) << "the fight went both ways";
    EXPECT_GE(audio->Count(game::Audio::Attack), 10);

    // The survivor takes up the attack again.
    const float x = PositionOf(*winner).x;
    for (int i = 0; i < 2 * kSecond; ++i) Frame();
    EXPECT_EQ(StateOf(*winner), SoldierState::Attack);
    // Either side may win, so the distance is multiplied by the direction of advance: an enemy
    // going from 15 to 13 gives -2 times -1, which is 2 and passes.
    const float forward = Get<FactionComponent>(*winner).Faction() == FactionType::Ally ? 1.0f : -1.0f;
    EXPECT_GT((PositionOf(*winner).x - x) * forward, 1.0f);
}

TEST_F(BattleScenarioTest, AnArcherShootsOverAnAllyOnAnArcAndHitsTheEnemy) {
    Entity& archer = Create(EntityType::Archer, FactionType::Ally, {5.0f, 0.0f, 0.0f});
    // Stands between the archer at 5 and the target at 13, so that the arrow has to cross its
    // place.
    Entity& guard = Create(EntityType::Sword, FactionType::Ally, {6.5f, 0.0f, 0.0f});
    Entity& target = Create(EntityType::SwordEnemy, FactionType::Enemy, {13.0f, 0.0f, 0.0f});

    // The first arrow, followed from the shot until it is gone.
    platform::Ref<Arrow> arrow;
    float startY = 0.0f;
    // Starts far below the field so that the first position seen replaces it.
    float highest = -1e9f;
    float lastX = 0.0f;
    bool passedTheGuard = false;
    const int frames = FramesUntil(
        [&] {
            // Empty until the first arrow appears; after that the same arrow is followed and later
            // ones are ignored.
            if (!arrow) {
                const auto arrows = AllOf<Arrow>();
                if (arrows.empty()) return false;
                arrow = arrows.front();
                startY = PositionOf(*arrow).y;
            }
            // Tested before the position is read, so lastX keeps the last place where the arrow
            // was still in flight.
            if (!arrow->IsAlive()) return true;
            const platform::Vector3 at = PositionOf(*arrow);
            highest = std::max(highest, at.y);
            lastX = at.x;
            // Positions are seen once a frame, so the guard's place is a band from 6.2 to 6.8; an
            // arrow that moves less than 0.6 a frame cannot skip it.
            passedTheGuard = passedTheGuard || std::abs(at.x - 6.5f) < 0.3f;
            return false;
        },
        8 * kSecond);
    ASSERT_GT(frames, 0) << "no arrow flew and ended";
    EXPECT_TRUE(passedTheGuard) << "the arrow went through the guard's place";
    EXPECT_GT(highest, startY + 0.05f) << "it rose before it fell";
    EXPECT_NEAR(lastX, 13.0f, 0.8f) << "it ended at the enemy, not on the ground";
    EXPECT_EQ(StateOf(archer), SoldierState::Fight);

    // A standing swordsman blocks a share of the hits; one of the next arrows gets through.
    ASSERT_GT(FramesUntil([&] { return TakenDamage(target) > 0.0f; }, 10 * kSecond), 0);
    EXPECT_GE(TakenDamage(target), creators.GetEntityCreator(EntityType::Archer)->Damage()[0]);
    EXPECT_FLOAT_EQ(TakenDamage(guard), 0.0f) << "arrows pass through allies";
}

TEST_F(BattleScenarioTest, AMagicBoltHurtsEveryEnemyWithinTwoOfWhereItLanded) {
    Create(EntityType::Wizard, FactionType::Ally, {5.0f, 0.0f, 0.0f});
    // Minions never block, so every hit shows.
    Entity& target = Create(EntityType::Minion, FactionType::Enemy, {12.0f, 0.0f, 0.0f});
    // Lies 1.5 across and 0.5 up from the target, about 1.58 away and so inside the radius of 2;
    // the next one is 2.5 away and outside.
    Entity& beside = Create(EntityType::Minion, FactionType::Enemy, {13.5f, 0.5f, 0.0f});
    Entity& apart = Create(EntityType::Minion, FactionType::Enemy, {12.0f, 2.5f, 0.0f});

    platform::Vector3 landed{};
    bool seen = false;
    const int frames = FramesUntil(
        [&] {
            // Only the first sight of the bolt is kept. It must already be at the target's place
            // then, so the bolt appears where it strikes and does not fly there from the wizard.
            if (!seen) {
                if (const auto bolts = AllOf<Magic>(); !bolts.empty()) {
                    landed = PositionOf(*bolts.front());
                    seen = true;
                }
            }
            // Stopping at the first damage keeps the sums to a single burst; a second one could
            // exceed the highest damage checked below.
            return TakenDamage(target) > 0.0f;
        },
        10 * kSecond);
    ASSERT_GT(frames, 0) << "no bolt burst";
    ASSERT_TRUE(seen);
    EXPECT_NEAR(landed.x, 12.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 0.0f, 1e-3f);
    const auto& damage = creators.GetEntityCreator(EntityType::Wizard)->Damage();
    EXPECT_GE(TakenDamage(target), damage[0]);
    EXPECT_LE(TakenDamage(target), damage[1]);
    EXPECT_FLOAT_EQ(TakenDamage(beside), TakenDamage(target)) << "one damage value for all it hits";
    EXPECT_FLOAT_EQ(TakenDamage(apart), 0.0f) << "2.5 from the burst is out of reach";

    // The bolt goes soon after its burst; the next is not due for more than a second.
    for (int i = 0; i < kSecond; ++i) Frame();
    EXPECT_TRUE(AllOf<Magic>().empty());
}

TEST_F(BattleScenarioTest, AMinerWalksToItsMineDigsAndCarriesTheGoldHome) {
    Place<Base>("Prefabs/Entities/Base", {kAllyBaseX, 0.0f, 0.0f});
    Mine& mine = Place<Mine>("Prefabs/Entities/Mine", {6.0f, 0.5f, 0.0f});
    // Placing a template does not apply the configured numbers, so the mine's gold and its limit
    // of miners are set here.
    mine.SetMaxGold(creators.Mine().MaxGold());
    mine.SetMaxMiner(creators.Mine().MaxMiner());
    DefaultMineManager mines(world);
    world.Managers().mine = &mines;
    Entity& miner = Create(EntityType::Miner, FactionType::Ally, {1.0f, 0.0f, 0.0f});
    platform::Animator& animator = BodyAnimator::Find(miner.gameObject());

    std::vector<std::string> shown;
    ASSERT_GT(FramesUntil(
                  [&] {
                      // Adds a state only when it differs from the last one, so a state held for
                      // many frames appears once.
                      if (shown.empty() || shown.back() != animator.currentState()) shown.push_back(animator.currentState());
                      return !incomes.empty();
                  },
                  60 * kSecond),
              0)
        << "no gold came home";

    const std::int32_t bag = creators.Mine().BagGold();
    // The run stopped at the first income, so exactly one entry is expected, worth one full bag.
    EXPECT_EQ(incomes, (std::vector<Income>{{FactionType::Ally, bag}}));
    // The gold must balance: what came home is missing from the mine, and the miner's own bag is
    // empty again.
    EXPECT_EQ(mine.GetCurrentGold(), creators.Mine().MaxGold() - bag);
    EXPECT_EQ(Get<Mining>(miner).CurrentGolds(), 0);
    const std::vector<std::string> trip{"Walk", "Mining", "BringGold"};
    // The search wants the three states directly after one another; others may come before or
    // after the trip, but not within it.
    EXPECT_TRUE(std::search(shown.begin(), shown.end(), trip.begin(), trip.end()) != shown.end())
        << "shown: " << ::testing::PrintToString(shown);
}

TEST_F(BattleScenarioTest, ARetreatingSoldierPassesItsBaseIntoTheRearAreaAndIsNoLongerATarget) {
    Place<Base>("Prefabs/Entities/Base", {kAllyBaseX, 0.0f, 0.0f});
    Place<RearArea>("Prefabs/Entities/RearArea", {kAllyBaseX - 3.0f, 0.0f, 0.0f});
    Entity& soldier = Create(EntityType::Sword, FactionType::Ally, {2.0f, 0.0f, 0.0f});
    // Out of the swordsman's reach, while the swordsman is in the archer's.
    Entity& archer = Create(EntityType::ArcherEnemy, FactionType::Enemy, {7.5f, 0.0f, 0.0f});
    // The retreat is ordered only once the archer is fighting, so that there is a target for it to
    // give up. The two stand 5.5 apart, beyond the swordsman's reach of 5 but within the archer's
    // 9.
    ASSERT_GT(FramesUntil([&] { return StateOf(archer) == SoldierState::Fight; }, 3 * kSecond), 0);
    EXPECT_EQ(dynamic_cast<Soldier&>(archer).Enemy(), &soldier);

    AllyCommands().SetCommand(ControlCommand::Retreat);
    FactionComponent& faction = Get<FactionComponent>(soldier);
    ASSERT_GT(FramesUntil([&] { return faction.InRearArea(); }, 10 * kSecond), 0) << "never reached shelter";
    EXPECT_LT(PositionOf(soldier).x, kAllyBaseX) << "it passed its base";
    ASSERT_FALSE(bypassed.empty());
    EXPECT_EQ(bypassed.front().first, &soldier);
    EXPECT_EQ(bypassed.front().second, FactionType::Ally);

    // The archer gives up, although the swordsman is still within its reach, and arrows
    // already in the air have landed.
    for (int i = 0; i < 3 * kSecond; ++i) Frame();
    EXPECT_TRUE(Get<Move>(soldier).IsStanding()) << "it stays in shelter";
    EXPECT_TRUE(faction.InRearArea());
    EXPECT_NE(StateOf(archer), SoldierState::Fight);
    // Rules out distance as the reason: the soldier is still less than 9 away, yet the search for
    // the nearest enemy in that same range finds nobody.
    EXPECT_LT(DistanceXY::DistancePower2(PositionOf(soldier), PositionOf(archer)), 9.0f * 9.0f);
    EXPECT_EQ(allies.GetNearestEnemyInRange(PositionOf(archer), 9.0f), nullptr);
    // Measured after the first three seconds, so that earlier hits do not count; three more
    // seconds must add nothing.
    const float taken = TakenDamage(soldier);
    for (int i = 0; i < 3 * kSecond; ++i) Frame();
    EXPECT_FLOAT_EQ(TakenDamage(soldier), taken);
}

}  // namespace
}  // namespace engine::templatetest
