/*
 * Tests EntityCreator, the record of the values a unit is produced with. Its constructor reads the
 * kind from text, so a bad name fails at construction, before any value can be asked for. A
 * separate static conversion maps create buttons to kinds.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/strategy/EntityCreator.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Only the type text varies; the name tests do not look at the other arguments.
EntityCreator WithType(const std::string& type) { return EntityCreator(type, 100, {5, 9}, 12, 1.5f, 2.0f, 4, 125, 3); }

TEST(EntityCreator, KeepsTheConstructorValuesInOrder) {
    // The numbers all differ, so two swapped fields would show, such as move speed 2.0 and attack
    // speed 1.1.
    const EntityCreator creator("SwordEnemy", 140, {9, 13}, 18, 2.0f, 1.1f, 5, 125, 4);
    EXPECT_EQ(creator.Type(), EntityType::SwordEnemy);
    EXPECT_EQ(creator.Health(), 140);
    EXPECT_EQ(creator.Damage(), (std::vector<std::int32_t>{9, 13}));
    EXPECT_EQ(creator.DamageCharge(), 18);
    EXPECT_FLOAT_EQ(creator.SpeedMove(), 2.0f);
    EXPECT_FLOAT_EQ(creator.SpeedAttack(), 1.1f);
    EXPECT_EQ(creator.Range(), 5);
    EXPECT_EQ(creator.Cost(), 125);
    EXPECT_EQ(creator.Time(), 4);
}

TEST(EntityCreator, ReadsEveryProducibleKindByItsName) {
    for (const EntityType kind :
         {EntityType::Statue, EntityType::Miner, EntityType::Sword, EntityType::Archer, EntityType::ArcherTower,
          EntityType::Spear, EntityType::Wizard, EntityType::Giant, EntityType::Minion, EntityType::Boss,
          EntityType::Healer, EntityType::SpearLegend, EntityType::MinerEnemy, EntityType::SwordEnemy,
          EntityType::ArcherEnemy, EntityType::GiantEnemy, EntityType::SpearEnemy, EntityType::WizardEnemy,
          EntityType::ArcherTowerEnemy}) {
        // The text ToString gives must be read back as the same kind, so a name changed on one
        // side only fails here.
        const std::string name(ToString(kind));
        EXPECT_EQ(WithType(name).Type(), kind) << name;
    }
}

TEST(EntityCreator, RejectsNamesOfKindsThatAreNeverProduced) {
    // Matching is exact: lower case or a trailing space is enough to be refused. The quotes in the
    // expected message make that space visible.
    for (const std::string name : {"Mine", "Unknown", "sword", "Sword ", ""}) {
        try {
            WithType(name);
            ADD_FAILURE() << "accepted \"" << name << "\"";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("\"" + name + "\""));
        }
    }
}

TEST(EntityCreator, MapsCreateButtonsToKinds) {
    const EntityType expected[] = {EntityType::Miner,       EntityType::Sword,       EntityType::Archer,
                                   EntityType::Spear,       EntityType::Wizard,      EntityType::Giant,
                                   EntityType::MinerEnemy,  EntityType::SwordEnemy,  EntityType::ArcherEnemy,
                                   EntityType::SpearEnemy,  EntityType::WizardEnemy, EntityType::GiantEnemy};
    // Buttons count from 1, so button 7 is expected[6], MinerEnemy. Minion has no button, whereas
    // EnemyControl's zero-based order gives it index 6.
    for (int index = 1; index <= 12; ++index) {
        EXPECT_EQ(EntityCreator::ConvertToEntityType(index), expected[index - 1]) << index;
    }
    for (const int index : {0, 13, -1}) {
        try {
            EntityCreator::ConvertToEntityType(index);
            ADD_FAILURE() << "accepted button " << index;
        } catch (const std::out_of_range& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::to_string(index)));
        }
    }
}

}  // namespace
}  // namespace engine
