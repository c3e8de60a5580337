/*
 * Checks the command and the booster records of a DefaultControlManager, with a fresh manager in
 * each test. EnableBooster writes a record under a unit kind and a booster, DisableBooster turns
 * off a record that exists, and the getters read it back. Asked about a record that does not
 * exist, they answer false and 0.
 */
#include <gtest/gtest.h>

#include "engine/manager/DefaultControlManager.h"

namespace engine {
namespace {

TEST(ControlManager, StartsInDefenseWithNoSwitchOn) {
    DefaultControlManager manager;
    EXPECT_EQ(manager.Command(), ControlCommand::Defense);
    EXPECT_TRUE(manager.BoosterState().empty());
    EXPECT_FALSE(manager.IsBoosterEnable(EntityType::Sword, IDBooster::Damage));
    EXPECT_EQ(manager.GetBoosterAmount(EntityType::Sword, IDBooster::Damage), 0);
    manager.SetCommand(ControlCommand::Attack);
    EXPECT_EQ(manager.Command(), ControlCommand::Attack);
}

TEST(ControlManager, SwitchesAreKeptPerKindAndEffect) {
    DefaultControlManager manager;
    manager.EnableBooster(EntityType::Sword, IDBooster::SpeedAttack, 2);
    EXPECT_TRUE(manager.IsBoosterEnable(EntityType::Sword, IDBooster::SpeedAttack));
    EXPECT_EQ(manager.GetBoosterAmount(EntityType::Sword, IDBooster::SpeedAttack), 2);
    EXPECT_FALSE(manager.IsBoosterEnable(EntityType::Sword, IDBooster::Damage));
    // SwordEnemy is a kind of its own, so what is switched on for Sword does not reach it.
    EXPECT_FALSE(manager.IsBoosterEnable(EntityType::SwordEnemy, IDBooster::SpeedAttack));
    EXPECT_EQ(manager.GetBoosterAmount(EntityType::Archer, IDBooster::SpeedAttack), 0);
}

TEST(ControlManager, OffKeepsTheAmountAndOnAgainTakesTheNewOne) {
    DefaultControlManager manager;
    manager.EnableBooster(EntityType::Miner, IDBooster::SpeedDig, 3);
    manager.DisableBooster(EntityType::Miner, IDBooster::SpeedDig);
    EXPECT_FALSE(manager.IsBoosterEnable(EntityType::Miner, IDBooster::SpeedDig));
    // The record outlives the switch: 3 can still be read while the booster is off, so the amount
    // alone does not tell whether it applies.
    EXPECT_EQ(manager.GetBoosterAmount(EntityType::Miner, IDBooster::SpeedDig), 3);

    manager.EnableBooster(EntityType::Miner, IDBooster::SpeedDig, 5);
    EXPECT_TRUE(manager.IsBoosterEnable(EntityType::Miner, IDBooster::SpeedDig));
    EXPECT_EQ(manager.GetBoosterAmount(EntityType::Miner, IDBooster::SpeedDig), 5);
    // Switching on twice keeps one record.
    EXPECT_EQ(manager.BoosterState().at(EntityType::Miner).size(), 1u);
}

TEST(ControlManager, SwitchingOffWhatWasNeverOnChangesNothing) {
    DefaultControlManager manager;
    manager.DisableBooster(EntityType::Giant, IDBooster::Defense);
    // Switching off must not create an entry for the kind.
    EXPECT_TRUE(manager.BoosterState().empty());
    manager.EnableBooster(EntityType::Giant, IDBooster::Damage, 2);
    manager.DisableBooster(EntityType::Giant, IDBooster::Defense);
    EXPECT_FALSE(manager.IsBoosterEnable(EntityType::Giant, IDBooster::Defense));
    // Giant has an entry by now, but it holds the Damage record alone; the refused Defense adds
    // none beside it.
    EXPECT_EQ(manager.BoosterState().at(EntityType::Giant).size(), 1u);
    EXPECT_TRUE(manager.IsBoosterEnable(EntityType::Giant, IDBooster::Damage));
}

}  // namespace
}  // namespace engine
