/*
 * Plays one full mining trip through the real parts: the tree drives Mining, the mine manager
 * offers the mine, and physics contacts reach MiningListener, which ends the walks and has the
 * gold paid. The test only runs frames and records what it sees, then compares states, gold,
 * distance and sounds.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/MiningListener.h"
#include "engine/behavior/MiningTestSupport.h"
#include "engine/manager/DefaultMineManager.h"

namespace engine::fieldtest {
namespace {

constexpr const char* kMinerTree = R"(tree("Root")
    sequence
        LookingForMine
        StartMining
        BringGoldBackToStore
)";

// A real world with real contacts, stepped frame by frame as the battle scene steps it.
TEST_F(FieldTest, AMinerWalksToItsMineDigsAndCarriesTheGoldHome) {
    world.AddListener(std::make_unique<MiningListener>());
    AddArea<Base>("Base", {-1.0f, 0.0f, 0.0f});
    Mine& mine = AddMine({6.0f, 0.0f, 0.0f}, 100);
    DefaultMineManager mines(world);
    world.Managers().mine = &mines;
    // A bag of 6 at 3 gold per dig takes two digs, hence two digging sounds, one drop and 100 - 6
    // = 94 gold left.
    Miner& miner = MakeMiner("Miner", FactionType::Ally, {0.0f, 0.0f, 0.0f}, 6, 3, 0.5f);
    AttachTree(miner, kMinerTree);
    ASSERT_TRUE(world.AddEntity(miner));
    Mining& mining = Get<Mining>(miner);

    std::vector<MiningState> states;
    float farthest = 0.0f;
    // Stops at the first income, before the sequence can start a second trip; 1500 frames bound a
    // miner that never gets home.
    for (int frame = 0; frame < 1500 && incomes.empty(); ++frame) {
        Frame();
        // Records a state only when it changes, so the list is the order of states and not one
        // entry per frame.
        if (states.empty() || states.back() != mining.State()) states.push_back(mining.State());
        farthest = std::max(farthest, miner.transform().localPosition().x);
    }

    const std::vector<Income> expected{{FactionType::Ally, 6}};
    EXPECT_EQ(incomes, expected);
    const std::vector<MiningState> cycle{MiningState::LookForMine, MiningState::Digging, MiningState::BringGoldBack};
    EXPECT_EQ(states, cycle);
    EXPECT_EQ(mine.GetCurrentGold(), 94);
    EXPECT_EQ(mining.MyMine(), &mine) << "it goes back to the same mine after each trip";
    EXPECT_GT(farthest, 5.0f) << "it dug at the mine";
    EXPECT_LT(farthest, 6.0f) << "the first miner stops at the mine's near side";
    EXPECT_EQ(SoundsOf(game::Audio::Digging), 2);
    EXPECT_EQ(SoundsOf(game::Audio::DropGold), 1);
}

}  // namespace
}  // namespace engine::fieldtest
