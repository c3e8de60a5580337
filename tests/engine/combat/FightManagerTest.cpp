/*
 * Tests the manager that keeps track of which dealers are matched to which receiver and ends
 * matches that can no longer hold. Tests add matches, change a position or kill someone, then run
 * ProcessFighting, which drops broken matches and calls the stop-fight callback of dealers still
 * alive. The fixture logs those callbacks by name, so both their order and their absence can be
 * checked. `fight` and `prepair` are separate managers and apply different distance limits to the
 * same dealer.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/combat/MeleeDamageDealer.h"

namespace engine::combattest {
namespace {

class FightManagerTest : public CombatTest {
protected:
    // An ally swordsman at `position`, within reach of the target, whose melee dealer logs its
    // name when a match ends.
    MeleeDamageDealer& Dealer(const std::string& name, platform::Vector3 position = {0.5f, 0, 0}) {
        Sword& sword = Spawn<Sword>(name, FactionType::Ally, position);
        auto* dealer = sword.gameObject().AddComponent<MeleeDamageDealer>();
        dealer->SetRange(1.0f);
        dealer->SetDistanceFromDealer(1.0f);
        dealer->SetOnStopFight([this, name] { stopped.push_back(name); });
        return *dealer;
    }

    Sword& target = Spawn<Sword>("Target", FactionType::Enemy);
    DamageReceiver& receiver = Get<DamageReceiver>(target);
    std::vector<std::string> stopped;
};

TEST_F(FightManagerTest, ADealerIsMatchedToAReceiverOnceAndRemovedWithoutCallbacks) {
    MeleeDamageDealer& first = Dealer("First");
    MeleeDamageDealer& second = Dealer("Second");
    fight.AddNewMatch(receiver, first);
    // Adding the same pair again changes nothing, which is why the count below is 2 and not 3.
    fight.AddNewMatch(receiver, first);
    fight.AddNewMatch(receiver, second);
    EXPECT_EQ(fight.GetNumOfDealer(receiver), 2);
    EXPECT_EQ(prepair.GetNumOfDealer(receiver), 0) << "the two managers keep their own matches";

    fight.RemoveMatch(receiver, first);
    // Removing a pair twice, or for a receiver that was never matched, as on the next line, has no
    // effect.
    fight.RemoveMatch(receiver, first);
    fight.RemoveMatch(Get<DamageReceiver>(Spawn<Sword>("Unmatched", FactionType::Enemy)), second);
    EXPECT_EQ(fight.GetNumOfDealer(receiver), 1);
    fight.RemoveMatch(receiver, second);
    EXPECT_EQ(fight.GetNumOfDealer(receiver), 0);
    EXPECT_EQ(fight.ReceiverCount(), 1u) << "an emptied list waits for the next pass";
    fight.ProcessFighting();
    EXPECT_EQ(fight.ReceiverCount(), 0u);
    EXPECT_TRUE(stopped.empty());
}

TEST_F(FightManagerTest, AReceiverThatIsGoneEndsItsMatchesFromTheLastMatchedToTheFirst) {
    struct Case {
        const char* name;
        std::function<void(Sword&)> end;
    };
    const Case cases[] = {
        {"dies", [](Sword& s) { s.KillMe(); }},
        {"goes to the rear area", [](Sword& s) { Get<FactionComponent>(s).SetInRearArea(true); }},
        {"is destroyed", [](Sword& s) { platform::Engine::Current().DestroyImmediate(&s.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stopped.clear();
        Sword& victim = Spawn<Sword>("Victim", FactionType::Enemy);
        DamageReceiver& victimReceiver = Get<DamageReceiver>(victim);
        MeleeDamageDealer& one = Dealer("One");
        MeleeDamageDealer& dead = Dealer("Dead");
        MeleeDamageDealer& three = Dealer("Three");
        for (DamageDealer* dealer : {&one, &dead, &three}) fight.AddNewMatch(victimReceiver, *dealer);
        // Killed in the middle of the list, so it must be left out of the log without disturbing
        // the reverse order of the other two.
        dead.KillMe();
        c.end(victim);

        // In the destroyed case victimReceiver refers to an object that is gone, so the checks
        // below ask for the manager's total instead of passing it in.
        fight.ProcessFighting();
        EXPECT_EQ(stopped, (std::vector<std::string>{"Three", "One"}));
        EXPECT_EQ(fight.ReceiverCount(), 0u);
        fight.ProcessFighting();
        EXPECT_EQ(stopped.size(), 2u) << "each stop-fight callback runs once";
    }
}

TEST_F(FightManagerTest, ReceiversAreVisitedFromTheLastToTheFirst) {
    Sword& later = Spawn<Sword>("Later", FactionType::Enemy);
    // Later is spawned after the fixture's target but matched before it. Its dealer stops first,
    // so "last" goes by spawning and not by the order of matching.
    fight.AddNewMatch(Get<DamageReceiver>(later), Dealer("OnLater"));
    fight.AddNewMatch(receiver, Dealer("OnTarget"));
    target.KillMe();
    later.KillMe();
    fight.ProcessFighting();
    EXPECT_EQ(stopped, (std::vector<std::string>{"OnLater", "OnTarget"}));
}

TEST_F(FightManagerTest, AMeleeFightHoldsWithinItsOpeningDistanceWhileClosingInUsesTheRange) {
    struct Case {
        float x;
        bool holdsInFight;
        bool holdsInPrepair;
    };
    // Range 2 (squared 4); the fight began at a squared distance of 1.
    const Case cases[] = {{1.0f, true, true}, {0.5f, true, true}, {1.01f, false, true}, {2.0f, false, true},
                          {2.01f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        stopped.clear();
        MeleeDamageDealer& dealer = Dealer("Dealer", {c.x, 0, 0});
        dealer.SetRange(2.0f);
        dealer.SetDistanceFromDealer(1.0f);
        fight.AddNewMatch(receiver, dealer);
        prepair.AddNewMatch(receiver, dealer);
        fight.ProcessFighting();
        prepair.ProcessFighting();
        EXPECT_EQ(fight.GetNumOfDealer(receiver), c.holdsInFight ? 1 : 0);
        EXPECT_EQ(prepair.GetNumOfDealer(receiver), c.holdsInPrepair ? 1 : 0);
        // Each negated bool counts as 0 or 1, since each manager that drops the match calls the
        // dealer's callback once.
        EXPECT_EQ(stopped.size(), static_cast<std::size_t>(!c.holdsInFight + !c.holdsInPrepair));
        // Matches that held would otherwise be counted against the same receiver in the next case.
        fight.RemoveMatch(receiver, dealer);
        prepair.RemoveMatch(receiver, dealer);
    }
}

TEST_F(FightManagerTest, ADealerThatDiedLeavesWithoutACallback) {
    MeleeDamageDealer& alive = Dealer("Alive");
    MeleeDamageDealer& dead = Dealer("Dead");
    fight.AddNewMatch(receiver, alive);
    fight.AddNewMatch(receiver, dead);
    dead.KillMe();
    fight.ProcessFighting();
    EXPECT_EQ(fight.GetNumOfDealer(receiver), 1);
    EXPECT_TRUE(stopped.empty());
}

TEST_F(FightManagerTest, StopCallbacksMayChangeTheMatchesWhileThePassRuns) {
    MeleeDamageDealer& first = Dealer("First");
    MeleeDamageDealer& second = Dealer("Second");
    MeleeDamageDealer& third = Dealer("Third");
    Sword& next = Spawn<Sword>("Next", FactionType::Enemy);
    for (DamageDealer* dealer : {&first, &second, &third}) fight.AddNewMatch(receiver, *dealer);
    // As a soldier does: the stopped dealer drops its other match and picks a new target.
    third.SetOnStopFight([&] {
        stopped.push_back("Third");
        fight.RemoveMatch(receiver, second);
        fight.AddNewMatch(Get<DamageReceiver>(next), third);
    });
    target.KillMe();

    fight.ProcessFighting();
    EXPECT_EQ(stopped, (std::vector<std::string>{"Third", "First"}));
    EXPECT_EQ(fight.GetNumOfDealer(receiver), 0);
    EXPECT_EQ(fight.GetNumOfDealer(Get<DamageReceiver>(next)), 1);
    // The target's list is gone and the one for Next remains.
    EXPECT_EQ(fight.ReceiverCount(), 1u);
}

}  // namespace
}  // namespace engine::combattest
