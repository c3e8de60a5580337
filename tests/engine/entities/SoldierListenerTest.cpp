/*
 * Checks what happens to a soldier's marks and movement when it enters or leaves a base or a rear
 * area. The tests call the listener directly instead of letting bodies collide, so each case picks
 * its area, soldier state and earlier marks freely. Results are read from Soldiering,
 * FactionComponent and the bypassed list, which gets an entry when a contact newly shelters a
 * soldier.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/entities/SoldierTestSupport.h"
#include "engine/entities/Sword.h"
#include "engine/entities/Wizard.h"

namespace engine::soldiertest {
namespace {

// The contact rules of soldiers at bases and rear areas, called as the world calls them.
class SoldierListenerTest : public SoldierTest {
protected:
    // The rear area is placed at -12, behind the ally base at -8, so a soldier going home passes
    // the base first. The areas are held by reference and must outlive the tests' use of them.
    SoldierListenerTest()
        : ownBase(AddArea<Base>("AllyBase", FactionType::Ally, -8.0f, 1.0f)),
          enemyBase(AddArea<Base>("EnemyBase", FactionType::Enemy, 8.0f, 1.0f)),
          rearArea(AddArea<RearArea>("AllyRearArea", FactionType::Ally, -12.0f, 4.0f)) {}

    SoldierListener listener;
    Base& ownBase;
    Base& enemyBase;
    RearArea& rearArea;
};

TEST_F(SoldierListenerTest, EnteringTheEnemyBaseStopsASoldierAndLeavingItLetsItGo) {
    Sword& soldier = SpawnIdle<Sword>("Sword", "Sword", FactionType::Ally, {7.0f, 0.0f, 0.0f});
    Soldiering& soldiering = Get<Soldiering>(soldier);
    // The soldier has to be walking first, or standing still after the contact would prove
    // nothing.
    soldiering.Attack();
    ASSERT_FALSE(Get<Move>(soldier).IsStanding());

    listener.OnCollisionEntered(soldier, enemyBase, {}, world);
    EXPECT_TRUE(soldiering.IsReachEnemyBase());
    EXPECT_TRUE(Get<Move>(soldier).IsStanding());
    EXPECT_FALSE(Get<Move>(soldier).IsFaceToForward()) << "it turns towards home";

    // Whatever the soldier does meanwhile.
    soldiering.SetState(SoldierState::Retreat);
    // Leaving clears the mark even though the state has changed to Retreat since the soldier
    // entered.
    listener.OnCollisionExited(soldier, enemyBase, world);
    EXPECT_FALSE(soldiering.IsReachEnemyBase());
}

TEST_F(SoldierListenerTest, ContactsWithTheOwnBaseAndTheRearArea) {
    struct Case {
        const char* name;
        bool enter;
        bool toRearArea;
        SoldierState state;
        bool shelteredBefore;
        bool shelteredAfter;
        int reports;
    };
    // On leaving its own base the state decides: a retreating soldier has gone through to the rear
    // and is sheltered, a defending one is coming out. A report goes with a change into shelter
    // only, so the soldier that was already sheltered gives 0, and so does coming out.
    const Case cases[] = {
        {"entering the own base does nothing", true, false, SoldierState::Retreat, false, false, 0},
        {"entering the rear area shelters", true, true, SoldierState::Defense, false, true, 1},
        {"a retreating soldier leaving its base passes it", false, false, SoldierState::Retreat, false, true, 1},
        {"a retreating soldier leaving the rear area stays sheltered", false, true, SoldierState::Retreat, true, true,
         0},
        {"a defending soldier leaving its base comes out", false, false, SoldierState::Defense, true, false, 0},
        {"an attacking soldier leaving the rear area comes out", false, true, SoldierState::Attack, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bypassed.clear();
        Sword& soldier = SpawnIdle<Sword>("Sword", "Sword", FactionType::Ally, {-9.0f, 0.0f, 0.0f});
        Get<Soldiering>(soldier).SetState(c.state);
        // Set beforehand so that a contact which changes nothing can be told from one that sets
        // the mark.
        Get<FactionComponent>(soldier).SetInRearArea(c.shelteredBefore);
        // Base and RearArea need a common type for the conditional, hence the casts to Entity.
        Entity& area = c.toRearArea ? static_cast<Entity&>(rearArea) : static_cast<Entity&>(ownBase);
        if (c.enter) {
            listener.OnCollisionEntered(soldier, area, {}, world);
        } else {
            listener.OnCollisionExited(soldier, area, world);
        }
        EXPECT_EQ(Get<FactionComponent>(soldier).InRearArea(), c.shelteredAfter);
        // A contact changes the shelter mark but not what the soldier is doing.
        EXPECT_EQ(StateOf(soldier), c.state);
        EXPECT_FALSE(Get<Soldiering>(soldier).IsReachEnemyBase());
        EXPECT_EQ(bypassed.size(), static_cast<std::size_t>(c.reports));
        world.RemoveEntity(soldier);
    }
}

TEST_F(SoldierListenerTest, AWizardLeavingABaseBeginsToSummonUnlessItRetreats) {
    struct Case {
        const char* name;
        SoldierState state;
        bool enemysBase;
        bool summons;
    };
    const Case cases[] = {
        {"its own base, on its way out", SoldierState::Defense, false, true},
        {"the enemy base", SoldierState::Attack, true, true},
        {"retreating past its base", SoldierState::Retreat, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built step by step rather than with SpawnIdle, so that the minion settings and the tree
        // are in place before the wizard joins the world.
        Wizard& wizard = Make<Wizard>("Wizard", "Wizard", FactionType::Ally, {-8.0f, 0.0f, 0.0f});
        wizard.SetMaxMinion(2);
        wizard.SetDelayForMininon(6);
        UseTree(wizard, kIdleTree);
        ASSERT_TRUE(world.AddEntity(wizard));
        Get<Soldiering>(wizard).SetState(c.state);
        // Either base sets off the summoning, and only the retreat holds it back.
        listener.OnCollisionExited(wizard, c.enemysBase ? enemyBase : ownBase, world);
        EXPECT_EQ(wizard.SpawHadBegan(), c.summons);
        // Walking out of the rear area is no reason to summon.
        listener.OnCollisionExited(wizard, rearArea, world);
        EXPECT_EQ(wizard.SpawHadBegan(), c.summons);
        world.RemoveEntity(wizard);
    }
}

TEST_F(SoldierListenerTest, OnlySoldiersCount) {
    Statue& statue = SpawnStatue(FactionType::Ally, {-9.0f, 0.0f, 0.0f});
    Get<FactionComponent>(statue).SetInRearArea(false);
    // The same two contacts change the mark of a soldier in the cases above. A statue has that
    // mark too, yet it stays false and nothing is reported.
    listener.OnCollisionEntered(statue, rearArea, {}, world);
    listener.OnCollisionExited(statue, ownBase, world);
    EXPECT_FALSE(Get<FactionComponent>(statue).InRearArea());
    EXPECT_TRUE(bypassed.empty());
}

}  // namespace
}  // namespace engine::soldiertest
