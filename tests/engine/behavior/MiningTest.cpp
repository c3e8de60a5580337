/*
 * Tests Mining and MiningListener piece by piece: digging, the dig speed booster, the search for a
 * mine, the payout, the retreat and the rules for touching areas. Some tests call the component's
 * methods directly to control time exactly; others step the world so that trees and updates run.
 * The listener tests hand contacts to a listener themselves, and the miner's state decides what
 * each contact does. Incomes, sounds and bypassed units are read from what the base fixtures
 * record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/MiningListener.h"
#include "engine/behavior/MiningTestSupport.h"
#include "engine/manager/DefaultMineManager.h"

namespace engine::fieldtest {
namespace {

// Digs one dig per battle step and goes home when the dig task ends.
constexpr const char* kDigTree = R"(tree("Root")
    sequence
        StartMining
        BringGoldBackToStore
)";

// Looks for a mine and starts digging once it is found.
constexpr const char* kLookTree = R"(tree("Root")
    sequence
        LookingForMine
        StartMining
)";

class MiningTest : public FieldTest {
protected:
    // Runs fixed battle steps on the world alone, without an engine frame around them.
    void StepWorld(int steps) {
        for (int i = 0; i < steps; ++i) world.Step(kStep);
    }
};

// Each dig takes 3 from the mine even when the bag has less room: after 3, 6 and 9 the fourth dig
// fills the bag to 10, yet the mine has lost 12 and holds 88. A mine with 2 left gives just those
// 2, and the miner lets go of it once it is empty.
TEST_F(MiningTest, DigsUntilTheBagIsFullOrTheMineIsEmpty) {
    struct Case {
        std::int32_t mineGold;
        int digs;
        std::int32_t bag;
        std::int32_t mineLeft;
        bool keepsMine;
    };
    // Bag 10, 3 gold per dig.
    for (const Case c : {Case{100, 4, 10, 88, true}, Case{2, 1, 2, 0, false}}) {
        SCOPED_TRACE(c.mineGold);
        Mine& mine = AddMine({5.0f, 0.0f, 0.0f}, 100);
        // The mine starts with 100 and is dug down to the case's amount, so the second case begins
        // at 2 of 100.
        mine.TakeGold(100 - c.mineGold);
        // A dig time of 0.01 s is shorter than one step, so every step completes a dig.
        Miner& miner = MakeMiner("Miner", FactionType::Ally, {}, 10, 3, 0.01f);
        AttachTree(miner, kDigTree);
        ASSERT_TRUE(world.AddEntity(miner));
        Mining& mining = Get<Mining>(miner);
        // This tree has no task that looks for a mine, so the mine has to be given.
        mining.SetMyMine(mine);

        StepWorld(c.digs);
        EXPECT_EQ(mining.CurrentGolds(), c.bag);
        EXPECT_EQ(mine.GetCurrentGold(), c.mineLeft);
        EXPECT_EQ(mining.MyMine() != nullptr, c.keepsMine);
        EXPECT_EQ(mining.State(), MiningState::Digging) << "the dig task ends in the step of the last dig";

        // The sequence moves on to its next task only in the step after the dig task has ended.
        StepWorld(1);
        EXPECT_EQ(mining.State(), MiningState::BringGoldBack);
        EXPECT_EQ(mine.GetCurrentGold(), c.mineLeft) << "no dig once the miner heads home";
        EXPECT_EQ(AnimatorOf(miner).currentState(), "BringGold");
        // Both objects go at once, so the next case starts with its own miner and mine only.
        platform::DestroyImmediate(&miner.gameObject());
        platform::DestroyImmediate(&mine.gameObject());
    }
}

// The miner has the default dig time of 1 s and 3 gold per dig.
TEST_F(MiningTest, ADigEndsOnlyOnceItsTimeIsExceededAndItsSoundFollows) {
    Mine& mine = AddMine({5.0f, 0.0f, 0.0f}, 100);
    Mining& mining = Get<Mining>(SpawnMiner("Miner"));
    mining.SetMyMine(mine);
    mining.StartMining();
    // 0.25 is exact in binary, so four of them make exactly 1 with no rounding to blur the limit.
    for (int i = 0; i < 4; ++i) mining.Digging(0.25f);
    EXPECT_EQ(mining.CurrentGolds(), 0) << "exactly one second is not yet past the dig time";
    EXPECT_FLOAT_EQ(mining.TimeDigProgress(), 1.0f);
    mining.Digging(0.25f);
    EXPECT_EQ(mining.CurrentGolds(), 3);
    EXPECT_FLOAT_EQ(mining.TimeDigProgress(), 0.0f) << "the excess is dropped";

    // A fifth of the 1 s dig time is 0.2 s, which the second frame of 0.1 s reaches.
    engine.Frame(0.1f);
    EXPECT_EQ(SoundsOf(game::Audio::Digging), 0);
    engine.Frame(0.1f);
    EXPECT_EQ(SoundsOf(game::Audio::Digging), 1) << "the pick strikes a fifth of the dig time later";
}

// The upgrade factor and the booster amount multiply: 1.5 x 2 gives 3 for both the dig progress
// and the animation speed.
TEST_F(MiningTest, TheDigSpeedBoosterIsFollowedEveryStepAndItsAmountReadWhenItSwitchesOn) {
    Miner& miner = SpawnMiner("Miner");
    Mining& mining = Get<Mining>(miner);
    // A factor other than 1 lets the checks below tell a booster reset to 1 from one reset to the
    // upgrade.
    mining.SetSkillDig(1.5f);
    mining.LookingForMine();

    AllyCommands().EnableBooster(EntityType::Miner, IDBooster::SpeedDig, 2);
    StepWorld(1);
    EXPECT_TRUE(mining.BoosterEnable());
    EXPECT_FLOAT_EQ(mining.BooseterDig(), 2.0f) << "also while the miner walks";
    EXPECT_TRUE(mining.SpeedEffect()->isPlaying());

    // The booster is still on, so there is no switch from off to on at which 5 would be read.
    AllyCommands().EnableBooster(EntityType::Miner, IDBooster::SpeedDig, 5);
    mining.StartMining();
    StepWorld(1);
    EXPECT_FLOAT_EQ(mining.BooseterDig(), 2.0f) << "a new amount while on is not seen";
    EXPECT_FLOAT_EQ(mining.TimeDigProgress(), 1.5f * kStep * 2.0f);
    EXPECT_FLOAT_EQ(AnimatorOf(miner).speed(), 3.0f) << "the dig animation keeps pace";

    AllyCommands().DisableBooster(EntityType::Miner, IDBooster::SpeedDig);
    StepWorld(1);
    EXPECT_FALSE(mining.BoosterEnable());
    EXPECT_FLOAT_EQ(mining.BooseterDig(), 1.0f) << "back to 1, not to the upgrade's factor";
    EXPECT_FLOAT_EQ(mining.SkillDig(), 1.5f);
    EXPECT_FALSE(mining.SpeedEffect()->isPlaying());
    EXPECT_FLOAT_EQ(AnimatorOf(miner).speed(), 1.5f);

    // The enemy's booster sits with the other control manager and under its own entity type,
    // MinerEnemy.
    EnemyCommands().EnableBooster(EntityType::MinerEnemy, IDBooster::SpeedDig, 2);
    StepWorld(1);
    EXPECT_FALSE(mining.BoosterEnable()) << "the other side's switches are not this miner's";
}

// The first mine is nearer and was added earlier but holds no gold, so the search passes over it.
TEST_F(MiningTest, LooksForTheFirstUsableMineAndWalksToItsHeight) {
    AddMine({4.0f, 0.0f, 0.0f}, 0);
    Mine& usable = AddMine({8.0f, 2.0f, 0.0f}, 50);
    DefaultMineManager mines(world);
    world.Managers().mine = &mines;
    Miner& miner = SpawnMiner("Miner");
    Mining& mining = Get<Mining>(miner);
    // Set beforehand so that the check below can see the search clear it.
    Get<FactionComponent>(miner).SetInRearArea(true);

    mining.LookingForMine();
    EXPECT_EQ(mining.State(), MiningState::LookForMine);
    EXPECT_EQ(mining.MyMine(), &usable);
    EXPECT_TRUE(usable.IsTheFirstMiner(miner));
    EXPECT_FALSE(Get<FactionComponent>(miner).InRearArea());
    const platform::Vector2 velocity = Get<platform::Rigidbody2D>(miner).velocity();
    EXPECT_GT(velocity.x, 0.0f);
    // The miner starts at height 0 and the mine lies at 2, so equal speeds on both axes climb at
    // 45 degrees.
    EXPECT_FLOAT_EQ(velocity.y, velocity.x) << "a diagonal leg up to the mine's height";
    EXPECT_EQ(AnimatorOf(miner).currentState(), "Walk");
}

// The second drop finds the bag already emptied by the first, yet it still reports an income of 0
// and plays the sound.
TEST_F(MiningTest, DroppingGoldPaysTheMinersSideEvenAnEmptyBag) {
    Mine& mine = AddMine({5.0f, 0.0f, 0.0f}, 100);
    Mining& mining = Get<Mining>(SpawnMiner("Enemy miner", FactionType::Enemy));
    mining.SetMyMine(mine);
    mining.StartMining();
    // Two seconds in one call are still one dig of 3, because the time beyond the dig is not
    // carried over.
    mining.Digging(2.0f);
    mining.AddGoldToStore();
    mining.AddGoldToStore();
    const std::vector<Income> expected{{FactionType::Enemy, 3}, {FactionType::Enemy, 0}};
    EXPECT_EQ(incomes, expected);
    EXPECT_EQ(mining.CurrentGolds(), 0);
    EXPECT_EQ(SoundsOf(game::Audio::DropGold), 2);
}

TEST_F(MiningTest, RetreatWalksHomeUnlessAlreadySheltered) {
    Miner& miner = SpawnMiner("Miner");
    Mining& mining = Get<Mining>(miner);
    EXPECT_TRUE(mining.Retreat());
    EXPECT_TRUE(mining.IsRetreat());
    EXPECT_LT(Get<platform::Rigidbody2D>(miner).velocity().x, 0.0f) << "an Ally miner's home is -x";

    // Ends the first retreat, so that the second starts from rest and any speed seen afterwards
    // would be its own.
    mining.StopCurrentAction();
    Get<FactionComponent>(miner).SetInRearArea(true);
    mining.Retreat();
    EXPECT_FLOAT_EQ(Get<platform::Rigidbody2D>(miner).velocity().x, 0.0f);
}

// The contact rules, one miner state and one touched area at a time.
class MiningListenerTest : public MiningTest {
protected:
    // The areas are registered in the world but the listener is not: it sees only the contacts
    // that the tests pass to it.
    MiningListenerTest()
        : base(AddArea<Base>("Base", {-2.0f, 0.0f, 0.0f})),
          rear(AddArea<RearArea>("Rear", {-5.0f, 0.0f, 0.0f})),
          mine(AddMine({5.0f, 0.0f, 0.0f}, 100)) {}

    // In this tree Digging follows LookForMine only once the mine is found, so the state after a
    // step tells whether a contact counted as finding it.
    Miner& MinerWithTree(const std::string& name) {
        Miner& miner = MakeMiner(name);
        AttachTree(miner, kLookTree);
        EXPECT_TRUE(world.AddEntity(miner));
        return miner;
    }

    MiningListener listener;
    Base& base;
    RearArea& rear;
    Mine& mine;
};

// Taking the mine in this order makes the first miner the one that stops at the near side; the
// stranger never gets a mine.
TEST_F(MiningListenerTest, TheFirstMinerFindsItsMineOnTouchLaterOnesOnceThrough) {
    Miner& first = MinerWithTree("First");
    Miner& second = MinerWithTree("Second");
    Miner& stranger = MinerWithTree("Stranger");
    Get<Mining>(first).SetMyMine(mine);
    Get<Mining>(second).SetMyMine(mine);
    // Lets each tree enter its looking task first, as the contacts only matter to a miner in that
    // state.
    StepWorld(1);
    ASSERT_EQ(Get<Mining>(second).State(), MiningState::LookForMine);

    // All three touch the same mine, so only the miner's own place in line can explain the
    // different results.
    for (Miner* miner : {&first, &second, &stranger}) listener.OnCollisionEntered(*miner, mine, {}, world);
    StepWorld(1);
    EXPECT_EQ(Get<Mining>(first).State(), MiningState::Digging);
    EXPECT_EQ(Get<Mining>(second).State(), MiningState::LookForMine);

    // The first miner is left out because it is already digging; leaving the mine matters to those
    // still looking.
    for (Miner* miner : {&second, &stranger}) listener.OnCollisionExited(*miner, mine, world);
    StepWorld(1);
    EXPECT_EQ(Get<Mining>(second).State(), MiningState::Digging) << "it digs from the far side";
    EXPECT_EQ(Get<Mining>(stranger).State(), MiningState::LookForMine) << "a miner without this mine walks on";
}

// One dig fills the bag with 3 gold before the retreat, so the payout at the base can be told from
// an empty one.
TEST_F(MiningListenerTest, ARetreatingMinerDropsItsGoldAtTheBaseAndShelters) {
    Miner& miner = SpawnMiner("Miner");
    Mining& mining = Get<Mining>(miner);
    mining.SetMyMine(mine);
    mining.StartMining();
    mining.Digging(2.0f);
    mining.Retreat();

    listener.OnCollisionEntered(miner, base, {}, world);
    EXPECT_EQ(incomes, (std::vector<Income>{{FactionType::Ally, 3}}));
    EXPECT_TRUE(Get<FactionComponent>(miner).InRearArea());
    ASSERT_EQ(bypassed.size(), 1u);
    EXPECT_EQ(bypassed[0], (std::pair<Entity*, FactionType>{&miner, FactionType::Ally}));

    listener.OnCollisionExited(miner, base, world);
    EXPECT_TRUE(Get<FactionComponent>(miner).InRearArea()) << "leaving while retreating keeps the shelter";

    // Gives the miner a playing animation, so that None afterwards proves the rear area stopped
    // it.
    Get<SkeletalAnimation>(miner).SetAnimation(ActionAnimation::Walk, true);
    listener.OnCollisionEntered(miner, rear, {}, world);
    EXPECT_TRUE(Get<Move>(miner).IsStanding());
    EXPECT_EQ(Get<SkeletalAnimation>(miner).CurrentAction(), ActionAnimation::None);
    EXPECT_EQ(bypassed.size(), 2u);
    EXPECT_EQ(incomes.size(), 1u) << "the rear area pays nothing";
}

// The flag is set again before each contact, because the contact before has just cleared it.
TEST_F(MiningListenerTest, AMinerAtWorkLeavesTheShelterFlagBehindAtEitherArea) {
    Miner& miner = SpawnMiner("Miner");
    Mining& mining = Get<Mining>(miner);
    FactionComponent& faction = Get<FactionComponent>(miner);
    faction.SetInRearArea(true);
    // The miner has been given no work yet, so this covers the Idle state before the loop covers
    // the others.
    listener.OnCollisionEntered(miner, base, {}, world);
    EXPECT_FALSE(faction.InRearArea()) << "idle, entering";
    for (Entity* area : std::vector<Entity*>{&base, &rear}) {
        mining.StartMining();
        faction.SetInRearArea(true);
        listener.OnCollisionEntered(miner, *area, {}, world);
        EXPECT_FALSE(faction.InRearArea()) << "digging, entering";
        mining.BringGoldBackToStore();
        faction.SetInRearArea(true);
        listener.OnCollisionExited(miner, *area, world);
        EXPECT_FALSE(faction.InRearArea()) << "carrying gold, leaving";
    }
    // The same carrying state meets all three areas in turn, so the area alone decides whether
    // gold is paid.
    mining.BringGoldBackToStore();
    listener.OnCollisionEntered(miner, rear, {}, world);
    listener.OnCollisionEntered(miner, mine, {}, world);
    EXPECT_TRUE(incomes.empty()) << "gold is dropped at the base only";
    // Nothing was dug here, so this one income comes from an empty bag; the count shows that the
    // contact paid.
    listener.OnCollisionEntered(miner, base, {}, world);
    EXPECT_EQ(incomes.size(), 1u);
    EXPECT_EQ(AnimatorOf(miner).currentState(), "Walk");
}

}  // namespace
}  // namespace engine::fieldtest
