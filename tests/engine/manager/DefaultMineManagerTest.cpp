/*
 * Exercises mines and the manager that picks one for a miner, using real components under a test
 * world. A test registers mines at chosen x positions, makes miners of either side, then drains or
 * fills the mines and checks what the manager, the gold count and the queue report. Miners are not
 * added to the world; their side comes from a faction component on the same object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/FactionComponent.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Miner.h"
#include "engine/manager/DefaultMineManager.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldTestSupport.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

class Mines : public test::WorldTest {
protected:
    Mine& AddMine(float x, int gold, int maxMiners) {
        auto* object = platform::GameObject::Create("Mine", &view->transform());
        object->transform().SetLocalPosition({x, 1.0f, 0.0f});
        auto* heap = platform::GameObject::Create("Gold", &object->transform());
        object->AddComponent<Updater>();
        Mine* mine = object->AddComponent<Mine>();
        // The mine scales this child object as its gold goes down, so it has to be linked for the
        // scale checks.
        mine->SetGold(&heap->transform());
        mine->SetMaxGold(gold);
        mine->SetMaxMiner(maxMiners);
        EXPECT_TRUE(world.AddEntity(*mine));
        return *mine;
    }

    Miner& MakeMiner(FactionType side) {
        auto* object = platform::GameObject::Create("Miner", &view->transform());
        object->AddComponent<FactionComponent>()->SetFaction(side);
        return *object->AddComponent<Miner>();
    }
};

TEST_F(Mines, EachSideTakesTheFirstUsableMineFromItsOwnBase) {
    // The mines are added in the order 30, -20, 5, so the answers follow x and not the order of
    // registration: the ally gets the lowest x, the enemy the highest.
    Mine& right = AddMine(30.0f, 100, 2);
    Mine& left = AddMine(-20.0f, 100, 2);
    Mine& middle = AddMine(5.0f, 100, 2);
    DefaultMineManager manager(world);
    EXPECT_EQ(manager.GetAvailableMine(MakeMiner(FactionType::Ally)), &left);
    EXPECT_EQ(manager.GetAvailableMine(MakeMiner(FactionType::Enemy)), &right);

    // A full mine and an empty one are passed over.
    left.AddMiner(MakeMiner(FactionType::Ally));
    left.AddMiner(MakeMiner(FactionType::Ally));
    right.TakeGold(100);
    EXPECT_EQ(manager.GetAvailableMine(MakeMiner(FactionType::Ally)), &middle);
    EXPECT_EQ(manager.GetAvailableMine(MakeMiner(FactionType::Enemy)), &middle);

    // Asking for 1000 of the 100 left empties the last mine, and with none usable the answer is
    // null.
    middle.TakeGold(1000);
    EXPECT_EQ(manager.GetAvailableMine(MakeMiner(FactionType::Ally)), nullptr);
    EXPECT_EQ(manager.GetAvailableMine(MakeMiner(FactionType::Enemy)), nullptr);
}

TEST_F(Mines, GoldRunsOutWithoutGoingNegativeAndTheHeapShrinksWithIt) {
    Mine& mine = AddMine(0.0f, 8, 3);
    mine.TakeGold(6);
    EXPECT_EQ(mine.GetCurrentGold(), 2);
    // 2 of 8 left gives a scale of 0.25. The next call asks for 3 and takes just the 2 that
    // remain.
    EXPECT_FLOAT_EQ(mine.Gold()->localScale().x, 0.25f);
    EXPECT_FALSE(mine.IsEmptyOfGold());
    mine.TakeGold(3);
    EXPECT_EQ(mine.GetCurrentGold(), 0);
    EXPECT_TRUE(mine.IsEmptyOfGold());
    EXPECT_FLOAT_EQ(mine.Gold()->localScale().y, 0.0f);
}

TEST_F(Mines, MinersQueueInTheOrderTheyChoseAndDestroyedOnesLeaveTheLine) {
    Mine& mine = AddMine(0.0f, 100, 2);
    Miner& first = MakeMiner(FactionType::Ally);
    Miner& second = MakeMiner(FactionType::Ally);
    mine.AddMiner(first);
    mine.AddMiner(second);
    EXPECT_TRUE(mine.IsTheFirstMiner(first));
    EXPECT_FALSE(mine.IsTheFirstMiner(second));
    EXPECT_TRUE(mine.IsHadChoiceBy(second));
    EXPECT_TRUE(mine.IsFullOfMiner());

    // The object is gone at once, so first must not be used after this. The queue shrinks from 2
    // to 1 without a RemoveMiner call.
    platform::DestroyImmediate(&first.gameObject());
    EXPECT_EQ(mine.MinerCount(), 1);
    EXPECT_TRUE(mine.IsTheFirstMiner(second));
    EXPECT_FALSE(mine.IsFullOfMiner());

    mine.RemoveMiner(second);
    EXPECT_FALSE(mine.IsHadChoiceBy(second));
    EXPECT_EQ(mine.MinerCount(), 0);
}

}  // namespace
}  // namespace engine
