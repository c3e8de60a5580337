/*
 * The first tests check a bare world: destroy listeners are told of a marked entity, and no
 * formation is kept up to date by the world itself. The next ones build a Battle from a setup and
 * a set of services, and check which manager slots get filled and that a killed soldier leaves its
 * formation. The last asks an empty set of services for each service and reads the error. Most of
 * this happens without running a frame, so what is checked must hold right after the call.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/DefaultFactionManager.h"
#include "engine/combat/DefaultFightManager.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/DefaultGoldManager.h"
#include "engine/manager/DefaultPositionManager.h"
#include "engine/manager/TowerPositionManager.h"
#include "engine/world/Battle.h"
#include "engine/world/BattleServices.h"
#include "engine/world/IDestroyListener.h"
#include "engine/world/WorldTestSupport.h"
#include "support/RecordingAudioManager.h"

namespace engine {
namespace {

using test::Sword;

// Writes one line per notice into a log owned by the test. Two listeners can share that log, which
// makes the order between them visible, and since it is held by reference it has to outlive them.
class RecordingDestroyListener final : public IDestroyListener {
public:
    RecordingDestroyListener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnMarkDestroy(Entity& entity, IEntityManager&) override {
        // The entity's state at the moment of the notice is part of the line, so the test can tell
        // that a listener is called when the entity already counts as dead.
        log_.push_back(name_ + " " + entity.gameObject().name() + (entity.IsAlive() ? " alive" : " dead"));
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class DestroyListeners : public test::WorldTest {};

TEST_F(DestroyListeners, AreToldOfEachMarkOnceInTheOrderAdded) {
    std::vector<std::string> log;
    world.AddDestroyListener(std::make_unique<RecordingDestroyListener>(log, "first"));
    world.AddDestroyListener(std::make_unique<RecordingDestroyListener>(log, "second"));
    Sword& sword = Spawn<Sword>("Sword");

    sword.KillMe();
    // The second kill must add nothing: the log still has one line from each listener, in the
    // order they were added.
    sword.KillMe();
    EXPECT_EQ(log, (std::vector<std::string>{"first Sword dead", "second Sword dead"}));
    EXPECT_THROW(world.AddDestroyListener(nullptr), std::invalid_argument);
}

TEST_F(DestroyListeners, ABareWorldKeepsNoKillBooks) {
    test::RecordingPositionManager formation;
    // The recorder sits in the slot that a real formation would use, so an empty list means that
    // the world did not call it, not that there was nothing to call.
    world.Managers().position = &formation;
    Spawn<Sword>("Sword").KillMe();
    EXPECT_TRUE(formation.removed.empty()) << "the bookkeeping is the battle's, not the world's";
}

// Members are constructed in the order written, so the engine exists before the view object is
// created, and it is destroyed after it.
class BattleAssembly : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::GameObject* view = platform::GameObject::Create("View");
    testsupport::RecordingAudioManager audio;
};

TEST_F(BattleAssembly, PutsEachManagerItMakesInItsWorldSlotAndLeavesTheRestEmpty) {
    BattleSetup bare;
    bare.view = view;
    BattleServices services;
    services.audio = &audio;
    Battle few(std::move(bare), services);
    const BattleManagers& slots = few.World().Managers();
    EXPECT_EQ(slots.ally, &few.Allies());
    EXPECT_EQ(slots.enemy, &few.Enemies());
    EXPECT_EQ(slots.prepair, &few.Prepair());
    EXPECT_EQ(slots.fight, &few.Fight());
    // The slots have different pointer types; as plain addresses they fit into one list and one
    // check.
    for (const void* empty : {static_cast<const void*>(slots.control), static_cast<const void*>(slots.enemyControl),
                              static_cast<const void*>(slots.gold), static_cast<const void*>(slots.level),
                              static_cast<const void*>(slots.position), static_cast<const void*>(slots.towerPosition),
                              static_cast<const void*>(slots.skill), static_cast<const void*>(slots.mine),
                              static_cast<const void*>(slots.booster)}) {
        EXPECT_EQ(empty, nullptr);
    }
    EXPECT_EQ(&few.World().Services().Audio(), &audio);

    BattleSetup more;
    more.view = view;
    more.commands = true;
    more.gold = BattleSetup::Gold{{}, {5, 7}};
    more.formations = BattleSetup::Formations{{-1, 0, 0}, {1, 0, 0}, {-2, 0, 0}, {2, 0, 0}};
    // Set by the callback and read after construction, this proves that the callback ran; without
    // it the expectation inside could be skipped unnoticed.
    bool placed = false;
    more.placeEntities = [&](DefaultEntityManager& world) {
        placed = true;
        EXPECT_NE(world.Managers().fight, nullptr) << "placed after the managers that the placed entities read";
    };
    Battle built(std::move(more), services);
    const BattleManagers& filled = built.World().Managers();
    EXPECT_TRUE(placed);
    EXPECT_EQ(filled.control, built.Control());
    EXPECT_EQ(filled.enemyControl, built.EnemyControl());
    EXPECT_EQ(filled.gold, built.Gold());
    EXPECT_EQ(built.Gold()->Golds(), (IGoldManager::GoldArray{5, 7}));
    EXPECT_EQ(filled.position, built.Formation(FactionType::Ally));
    EXPECT_EQ(filled.enemyPosition, built.Formation(FactionType::Enemy));
    EXPECT_EQ(filled.towerPosition, built.TowerPlaces(FactionType::Ally));
    EXPECT_EQ(filled.enemyTowerPosition, built.TowerPlaces(FactionType::Enemy));
}

TEST_F(BattleAssembly, AKilledSoldierLeavesItsFormation) {
    BattleSetup setup;
    setup.view = view;
    setup.formations = BattleSetup::Formations{};
    Battle battle(std::move(setup), BattleServices{});
    // The soldier is put together by hand, and its type, updater and side are in place before
    // AddEntity takes it into the world.
    platform::GameObject* object = platform::GameObject::Create("Sword", &view->transform());
    Sword& sword = *object->AddComponent<Sword>();
    sword.SetType(EntityType::Sword);
    object->AddComponent<Updater>();
    object->AddComponent<FactionComponent>()->SetFaction(FactionType::Ally);
    ASSERT_TRUE(battle.World().AddEntity(sword));
    DefaultPositionManager& formation = *battle.Formation(FactionType::Ally);
    formation.AddNewSoldier(sword);
    // Groups are counted from zero and priorities in tens, so a priority of 30 belongs to group 30
    // / 10 - 1 = 2.
    const std::size_t group = static_cast<std::size_t>(*DefaultPositionManager::PriorityOf(EntityType::Sword) / 10 - 1);
    ASSERT_EQ(formation.Group(group).size(), 1u);

    sword.KillMe();
    // No frame lies between the kill and this check: the formation has to let go of the soldier
    // during KillMe itself.
    EXPECT_TRUE(formation.Group(group).empty());
}

TEST(BattleServicesTest, AMissingServiceOrWorldIsNamed) {
    const BattleServices none;
    // Gives back the text of a logic_error or of a type derived from it. If nothing is thrown, "no
    // error" comes back, which contains none of the words looked for, so the check fails then too.
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([&] { none.Audio(); }).find("audio manager"), std::string::npos);
    EXPECT_NE(message([&] { none.Config(); }).find("configuration"), std::string::npos);
    EXPECT_NE(message([&] { none.BonusDamage(); }).find("coin store"), std::string::npos);
    EXPECT_NE(message([&] { none.Upgrades(); }).find("upgrade store"), std::string::npos);
    EXPECT_NE(message([&] { none.LevelStore(); }).find("level store"), std::string::npos);
    // The second argument names who asked, and that name has to turn up in the message when there
    // is no world.
    EXPECT_NE(message([&] { BattleServices::Of(nullptr, "Health"); }).find("Health"), std::string::npos);
}

}  // namespace
}  // namespace engine
