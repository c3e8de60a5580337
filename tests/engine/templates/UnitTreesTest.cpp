/*
 * Units made from the shipping templates are put into small staged battles, given a command or a
 * post, and stepped frame by frame until they reach an expected state. FramesUntil does the
 * waiting: it takes a condition and a limit in frames, and a result above zero means the condition
 * was met in time. Most scenes then run on for a while to show that the state holds or has its
 * effect. Limits are written as multiples of kSecond, so they count simulated time and do not
 * depend on how fast the test machine is.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/Soldiering.h"
#include "engine/behavior/Towering.h"
#include "engine/combat/DistanceXY.h"
#include "engine/combat/Health.h"
#include "engine/components/Move.h"
#include "engine/entities/ArcherTower.h"
#include "engine/entities/Base.h"
#include "engine/entities/RearArea.h"
#include "engine/entities/Soldier.h"
#include "engine/entities/Statue.h"
#include "engine/entities/Wizard.h"
#include "engine/strategy/IMagicMinion.h"
#include "engine/templates/BattleTestSupport.h"

namespace engine::templatetest {
namespace {

// The shipping trees driving the shipping units through the commands they obey.
class UnitTreesTest : public BattleTest {};

// The scene has two halves: first the soldier is alone and has to reach and keep its post, then an
// attacker comes and has to draw it into a fight. The attacker is created only after the quiet
// second, so nothing can disturb the first half.
TEST_F(UnitTreesTest, ADefenderWalksToItsPostHoldsItAndTakesOnAnEnemyThatComesNear) {
    Soldier& defender = dynamic_cast<Soldier&>(Create(EntityType::Sword, FactionType::Ally, {1.0f, 0.0f, 0.0f}));
    const platform::Vector3 post{5.0f, 1.0f, 0.0f};
    defender.SetDefensePosition(post);
    Move& move = Get<Move>(defender);

    ASSERT_GT(FramesUntil([&] { return StateOf(defender) == SoldierState::Defense && move.IsStanding(); }, 10 * kSecond), 0);
    // The distance is squared, so 0.04 allows the soldier to stop up to 0.2 units from its post.
    EXPECT_LE(DistanceXY::DistancePower2(PositionOf(defender), post), 0.04f);
    for (int i = 0; i < kSecond; ++i) Frame();
    EXPECT_TRUE(move.IsStanding()) << "it holds its post while nothing happens";

    EnemyCommands().SetCommand(ControlCommand::Attack);
    // It starts 11 units from the post, so the defender is not fighting at once and the attacker
    // has to march up under the command given just before.
    Entity& attacker = Create(EntityType::SwordEnemy, FactionType::Enemy, {16.0f, 1.0f, 0.0f});
    ASSERT_GT(FramesUntil([&] { return StateOf(defender) == SoldierState::Fight; }, 15 * kSecond), 0);
    EXPECT_EQ(defender.Enemy(), &attacker);
    EXPECT_GT(PositionOf(defender).x, post.x - 1.0f) << "it met the attacker in front of its post";
}

// Each summoned minion joins the formation in front of the wizard and gives the wizard a new
// place while it is still summoning, an order it ignores then; it must still get there.
TEST_F(UnitTreesTest, AWizardLeavingItsBaseSummonsItsMinionsThenWalksOnToItsPlace) {
    Place<Base>("Prefabs/Entities/Base", {kAllyBaseX, 0.0f, 0.0f});
    UseFormation({10.0f, 0.0f, 0.0f});
    const IMagicMinion& minions = creators.MagicMinion();
    auto& wizard = dynamic_cast<Wizard&>(Create(EntityType::Wizard, FactionType::Ally, {-1.0f, 0.0f, 0.0f}, [&](Entity& unit) {
        auto& w = dynamic_cast<Wizard&>(unit);
        w.SetMaxMinion(minions.Minion());
        w.SetDelayForMininon(minions.Delay());
        w.SetCurrentMinion(0);
    }));

    // One round more than there are minions, with three seconds to spare in each. With 3 minions
    // and a delay of 5, for example, the limit is 4 × 8 = 32 seconds.
    const int limit = (minions.Minion() + 1) * (minions.Delay() + 3) * kSecond;
    // Both parts are needed: the count may be full while the last summoning is still going on, and
    // during it the wizard ignores orders to move.
    ASSERT_GT(FramesUntil([&] { return wizard.IsFullOfMinion() && !wizard.IsSpawning(); }, limit), 0)
        << wizard.CurrentMinion() << " of " << minions.Minion() << " summoned";
    // Summoned minions are asked for through the level, whose test double keeps the requests;
    // there must be one for each minion, no more and no fewer.
    ASSERT_EQ(level.requests.size(), static_cast<size_t>(minions.Minion()));
    for (const auto& request : level.requests) {
        EXPECT_EQ(request.type, EntityType::Minion);
        EXPECT_EQ(request.faction, FactionType::Ally);
        ASSERT_TRUE(request.position.has_value());
        EXPECT_GT(request.position->x, kAllyBaseX) << "it summons once out of its base";
        EXPECT_LT(request.position->x, 9.0f) << "it summoned on its way, before it got to its place";
    }
    EXPECT_EQ(wizard.MinionCount(), static_cast<size_t>(minions.Minion()));

    // The minions stand in front; the wizard one column behind them.
    const platform::Vector3 place = wizard.DefensePosition();
    // Read after the last summoning, because each minion that joins can move the wizard's place.
    // The formation was set at x = 10, so one column behind it is x = 9.
    EXPECT_FLOAT_EQ(place.x, 9.0f);
    ASSERT_GT(FramesUntil([&] { return StateOf(wizard) == SoldierState::Defense && Get<Move>(wizard).IsStanding(); },
                          10 * kSecond),
              0)
        << "it never went on to its place";
    EXPECT_LE(DistanceXY::DistancePower2(PositionOf(wizard), place), 0.04f);
}

TEST_F(UnitTreesTest, AHealerHealsAWoundedAllyUpToItsMaximumAndNoFurther) {
    Entity& healer = Create(EntityType::Healer, FactionType::Ally, {5.0f, 0.0f, 0.0f});
    Entity& patient = Create(EntityType::Sword, FactionType::Ally, {8.0f, 0.0f, 0.0f});
    // A checked handle instead of a reference, so the wait below can notice that the patient has
    // died and stop without touching a destroyed component.
    const platform::Ref<Health> health(&Get<Health>(patient));
    health->TakeDamage(70.0f);

    // The extremes are followed through the wait, not just read at the end. Healing beyond the
    // maximum would push the least below 0, and a bolt that hurts would push the most above 70,
    // even if a later bolt hid it again.
    float least = health->TakenDamage();
    float most = least;
    const int frames = FramesUntil(
        [&] {
            if (!health) return true;
            least = std::min(least, health->TakenDamage());
            most = std::max(most, health->TakenDamage());
            return health->HealthIsFull();
        },
        20 * kSecond);
    ASSERT_TRUE(health) << "the patient died";
    ASSERT_GT(frames, 0) << "still wounded: " << health->TakenDamage();
    EXPECT_FLOAT_EQ(health->TakenDamage(), 0.0f) << "healing stops at the maximum";
    EXPECT_GE(least, 0.0f);
    EXPECT_FLOAT_EQ(most, 70.0f) << "a healing bolt never hurts";
    // The creator's attack speed is used as seconds between bolts: at 2, healing must take longer
    // than two seconds' worth of frames.
    EXPECT_GT(frames, kSecond * creators.GetEntityCreator(EntityType::Healer)->SpeedAttack())
        << "70 missing takes more than one bolt";

    // With nobody left to heal it gives up its patient and goes back to its post.
    for (int i = 0; i < 6 * kSecond; ++i) Frame();
    EXPECT_EQ(StateOf(healer), SoldierState::Defense);
    EXPECT_FLOAT_EQ(health->TakenDamage(), 0.0f);
}

// For towers the commands read crosswise: under Retreat a released tower goes to its post and
// shoots, and under Defense it turns back and walks home. A tower that is still waiting does
// neither, which the first second of the scene shows.
TEST_F(UnitTreesTest, ReleasedTowersManTheirPostsOnRetreatAndWalkHomeOnDefense) {
    Place<RearArea>("Prefabs/Entities/RearArea", {kAllyBaseX - 3.0f, 0.0f, 0.0f});
    auto& tower = dynamic_cast<ArcherTower&>(Create(EntityType::ArcherTower, FactionType::Ally, {-2.0f, 0.0f, 0.0f}));
    // The post is assigned while the tower is still waiting, so that it has somewhere to go once
    // it is released.
    tower.MoveToDefensePosition({1.0f, 0.0f, 0.0f});
    Towering& towering = Get<Towering>(tower);
    Entity& enemy = Create(EntityType::SwordEnemy, FactionType::Enemy, {9.0f, 0.0f, 0.0f});

    AllyCommands().SetCommand(ControlCommand::Retreat);
    for (int i = 0; i < kSecond; ++i) Frame();
    EXPECT_NEAR(PositionOf(tower).x, -2.0f, 1e-4f) << "a waiting tower stays home";

    tower.SetIsWait(false);
    ASSERT_GT(FramesUntil([&] { return towering.IsFight(); }, 10 * kSecond), 0);
    EXPECT_NEAR(PositionOf(tower).x, 1.0f, 0.2f) << "it shoots from its post";
    EXPECT_EQ(towering.Enemy(), &enemy);
    ASSERT_GT(FramesUntil([&] { return Get<Health>(enemy).TakenDamage() > 0.0f; }, 10 * kSecond), 0);

    AllyCommands().SetCommand(ControlCommand::Defense);
    ASSERT_GT(FramesUntil([&] { return towering.IsRetreat(); }, kSecond), 0);
    // The whole list is compared, so the notice must have come exactly once and for the allied
    // side.
    EXPECT_EQ(deactivated, std::vector<FactionType>{FactionType::Ally});
    ASSERT_GT(FramesUntil([&] { return PositionOf(tower).x < kAllyBaseX && Get<Move>(tower).IsStanding(); },
                          10 * kSecond),
              0)
        << "it walks home and stops in the rear area";
    for (int i = 0; i < kSecond; ++i) Frame();
    EXPECT_TRUE(Get<Move>(tower).IsStanding());
    EXPECT_GT(PositionOf(tower).x, kAllyBaseX - 3.0f) << "at the edge of the shelter, not beyond";
}

TEST_F(UnitTreesTest, AttackersMarchToTheEnemyBaseAndStrikeItsStatue) {
    Place<Base>("Prefabs/Entities/BaseEnemy", {kEnemyBaseX, 0.0f, 0.0f});
    Statue& statue = Place<Statue>("Prefabs/Entities/Statue", {kEnemyBaseX, 0.0f, 0.0f});
    EntityProvider(EntityType::Statue).SetDefaultConfig(FactionType::Enemy, statue, creators.GetEntityCreator(EntityType::Statue));
    AllyCommands().SetCommand(ControlCommand::Attack);
    std::vector<Entity*> attackers;
    for (EntityType kind : {EntityType::Sword, EntityType::Archer, EntityType::Spear, EntityType::Giant}) {
        // The list's size before the push sets the row, so the four stand at y = -1.5, -0.5, 0.5
        // and 1.5.
        attackers.push_back(&Create(kind, FactionType::Ally, {18.0f, static_cast<float>(attackers.size()) - 1.5f, 0.0f}));
    }
    // All four must be fighting the statue in the same frame; a unit that strikes it and then
    // turns to something else does not count.
    const auto strikingTheStatue = [&] {
        return std::all_of(attackers.begin(), attackers.end(), [&](Entity* unit) {
            return StateOf(*unit) == SoldierState::Fight && dynamic_cast<Soldier&>(*unit).Enemy() == &statue;
        });
    };
    ASSERT_GT(FramesUntil(strikingTheStatue, 20 * kSecond), 0);
    for (int i = 0; i < 3 * kSecond; ++i) Frame();
    EXPECT_GT(statue.GetHealth()->TakenDamage(), 0.0f);
    // Index 1 is the archer because of the order in the list of kinds above, so reordering that
    // list changes which unit is checked here.
    EXPECT_LT(PositionOf(*attackers[1]).x, kEnemyBaseX - 5.0f) << "the archer shoots from afar";
    for (Entity* unit : attackers) EXPECT_LT(PositionOf(*unit).x, kEnemyBaseX) << "nobody walks past the base";
}

}  // namespace
}  // namespace engine::templatetest
