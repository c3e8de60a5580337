/*
 * Takes a tower through finding and shooting an enemy, retreating to the rear area and walking to
 * its post. The fixture assembles an archer tower, registers it and runs one engine frame, after
 * which its weapon can be inspected. Tests call Towering directly for search, fight and retreat,
 * while reloads and the loss of a target play out by stepping the world. The `deactivated` list
 * gains the tower's side when it retreats.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/MiningTestSupport.h"
#include "engine/behavior/TowerListener.h"
#include "engine/behavior/Towering.h"
#include "engine/combat/Arrow.h"
#include "engine/combat/RangeDamageDealer.h"
#include "engine/combat/ShootWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/entities/ArcherTower.h"

namespace engine::fieldtest {
namespace {

class ToweringTest : public FieldTest {
protected:
    // Loaded before any tower is built, because the arrows it shoots come from these templates.
    ToweringTest() { UseTemplates(); }

    // Registered and started, so its weapon is built.
    ArcherTower& SpawnTower(FactionType side, platform::Vector3 position, const char* tree = nullptr) {
        platform::GameObject& object = MakeUnitObject("Tower", side, position, ReceiverType::NotReceiver);
        auto* shootable = object.AddComponent<Shootable>();
        shootable->SetSpeed(1.0f);
        shootable->SetAmount({4.0f, 4.0f});
        object.AddComponent<RangeDamageDealer>()->SetRange(5.0f);
        auto* tower = object.AddComponent<ArcherTower>();
        tower->SetType(side == FactionType::Ally ? EntityType::ArcherTower : EntityType::ArcherTowerEnemy);
        object.AddComponent<Towering>();
        if (tree) AttachTree(*tower, tree);
        EXPECT_TRUE(world.AddEntity(*tower));
        engine.Frame(kStep);
        return *tower;
    }

    // A soldier that takes damage, registered.
    Entity& SpawnTarget(const std::string& name, FactionType side, platform::Vector3 position) {
        platform::GameObject& object = MakeUnitObject(name, side, position, ReceiverType::Soldier);
        AddHealth(object, 100.0f);
        auto* soldier = object.AddComponent<combattest::Sword>();
        soldier->SetType(side == FactionType::Ally ? EntityType::Sword : EntityType::SwordEnemy);
        EXPECT_TRUE(world.AddEntity(*soldier));
        return *soldier;
    }

    // Call this on a started tower whose weapon is a ShootWeapon: the cast gives null for any
    // other kind, and the result is dereferenced.
    static ShootWeapon& WeaponOf(Entity& tower) {
        return *dynamic_cast<ShootWeapon*>(Get<Shootable>(tower).Weapon());
    }
};

TEST_F(ToweringTest, ShootsTheEnemyInReachAndStopsAtTheNextReloadOnceItIsLost) {
    ArcherTower& tower = SpawnTower(FactionType::Ally, {0.0f, 0.0f, 0.0f});
    Towering& towering = Get<Towering>(tower);
    // Three candidates test the choice. The closest is on the tower's own side, the one at 6 is
    // beyond the range of 5, and the one behind the tower, about 3.04 away, is the right answer.
    SpawnTarget("Ally", FactionType::Ally, {1.0f, 0.0f, 0.0f});
    SpawnTarget("Far", FactionType::Enemy, {6.0f, 0.0f, 0.0f});
    Entity& target = SpawnTarget("Near", FactionType::Enemy, {-3.0f, 0.5f, 0.0f});
    EXPECT_EQ(Get<Shootable>(tower).ShootPositions(), (platform::Vector3{0.9f, 0.95f, 0.2f}));
    EXPECT_EQ(AnimatorOf(tower).currentState(), "Attack");

    ASSERT_TRUE(towering.FindNearestEnemy()) << "towers search from behind their base too";
    EXPECT_EQ(towering.Enemy(), &target);
    ASSERT_TRUE(towering.Fight());
    EXPECT_TRUE(towering.IsFight());
    // Fight also enters the tower with the fight manager, as one dealer against this target.
    EXPECT_EQ(fight.GetNumOfDealer(Get<DamageReceiver>(target)), 1);
    EXPECT_TRUE(WeaponOf(tower).IsShooting());

    // Arrows may already be in the world, so the test looks for growth rather than a fixed number.
    const int before = static_cast<int>(world.FindEntities<engine::Arrow>().size());
    // Seventy steps are a little over a second, enough to include a reload at shooting speed 1.
    for (int i = 0; i < 70; ++i) world.Step(kStep);
    EXPECT_GT(static_cast<int>(world.FindEntities<engine::Arrow>().size()), before) << "an arrow left at the reload";
    EXPECT_FALSE(Get<Move>(tower).IsFaceToForward()) << "it turned to the target behind it";

    target.KillMe();
    EXPECT_TRUE(towering.IsFight()) << "nothing happens before the next reload";
    // The death itself does not reach the tower. Its next reload finds the target gone, and then
    // it stops the weapon, clears the enemy and goes idle.
    for (int i = 0; i < 70; ++i) world.Step(kStep);
    EXPECT_EQ(towering.State(), TowerState::Idle);
    EXPECT_FALSE(WeaponOf(tower).IsShooting());
    EXPECT_EQ(towering.Enemy(), nullptr);

    EXPECT_FALSE(towering.Fight()) << "no target, no fight";
}

// The same contact with the rear area is delivered twice by hand. It is ignored while the tower
// heads for its post and halts the tower once it is retreating.
TEST_F(ToweringTest, RetreatHoldsTheSidesTowersAndStopsAtTheRearArea) {
    ArcherTower& tower = SpawnTower(FactionType::Enemy, {10.0f, 0.0f, 0.0f});
    Towering& towering = Get<Towering>(tower);
    EXPECT_TRUE(towering.IsRetreat()) << "towers are made retreating";
    EXPECT_TRUE(towering.IsWait());
    // The shooting point mirrors with the side: 0.9 ahead of an Ally tower at 0, and 10 - 0.9 =
    // 9.1 for this Enemy tower.
    EXPECT_EQ(Get<Shootable>(tower).ShootPositions(), (platform::Vector3{9.1f, 0.95f, 0.2f}));
    SpawnTarget("Enemy of the tower", FactionType::Ally, {8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(towering.FindNearestEnemy());
    // Starts a fight so that the retreat below has a shooting weapon to stop.
    towering.Fight();

    TowerListener listener;
    RearArea& rear = AddArea<RearArea>("Rear", {14.0f, 0.0f, 0.0f});
    towering.MoveToDefensePosition();
    listener.OnCollisionEntered(tower, rear, {}, world);
    EXPECT_FALSE(Get<Move>(tower).IsStanding()) << "a tower on its way to its post walks on";

    EXPECT_TRUE(towering.Retreat());
    EXPECT_EQ(deactivated, std::vector<FactionType>{FactionType::Enemy});
    EXPECT_FALSE(WeaponOf(tower).IsShooting());
    EXPECT_EQ(AnimatorOf(tower).currentState(), "Moving");
    EXPECT_GT(Get<platform::Rigidbody2D>(tower).velocity().x, 0.0f) << "an Enemy tower's home is +x";

    listener.OnCollisionEntered(tower, rear, {}, world);
    EXPECT_TRUE(Get<Move>(tower).IsStanding());
    EXPECT_EQ(AnimatorOf(tower).currentState(), "Idle");

    // The fight manager drops the old match late: the tower stays home, still retreating, so
    // its tree does not send it home a second time from inside its rear area.
    towering.StopFighting();
    EXPECT_TRUE(towering.IsRetreat());
    EXPECT_EQ(towering.Enemy(), nullptr);
}

TEST_F(ToweringTest, WalksToItsPostAndStandsThereFacingTheEnemy) {
    // Retreat comes last in the sequence as a marker: it runs only after the walk has succeeded
    // and IsDefense holds, so a retreating tower at the end proves both.
    ArcherTower& tower = SpawnTower(FactionType::Ally, {0.0f, 0.0f, 0.0f}, R"(tree("Root")
    sequence
        MoveToDefensePosition
        IsDefense
        Retreat
)");
    tower.MoveToDefensePosition({2.0f, 1.0f, 0.0f});
    EXPECT_TRUE(Get<Towering>(tower).IsRetreat()) << "a new post leaves the state alone";
    Get<Move>(tower).FaceToBackward();

    int steps = 0;
    // Both conditions are needed, since the tower also stands still before its walk begins, and
    // being in defence does not by itself show that it has arrived.
    while (!Get<Towering>(tower).IsDefense() || !Get<Move>(tower).IsStanding()) {
        ASSERT_LT(++steps, 600) << "never arrived";
        Frame();
    }
    const platform::Vector3 at = tower.transform().localPosition();
    EXPECT_NEAR(at.x, 2.0f, 0.1f);
    EXPECT_NEAR(at.y, 1.0f, 0.1f);
    EXPECT_TRUE(Get<Move>(tower).IsFaceToForward());
    EXPECT_EQ(AnimatorOf(tower).currentState(), "Idle");
    EXPECT_TRUE(deactivated.empty());

    // The loop ended on arrival, before the tree had seen it. One more frame lets the walk task
    // succeed and the sequence go on to Retreat.
    Frame();
    EXPECT_TRUE(Get<Towering>(tower).IsRetreat()) << "the walk to the post has succeeded";
    EXPECT_EQ(deactivated, std::vector<FactionType>{FactionType::Ally});
}

}  // namespace
}  // namespace engine::fieldtest
