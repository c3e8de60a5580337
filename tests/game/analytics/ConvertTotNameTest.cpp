/*
 * Pins the exact strings that boosters and upgrade slots are converted to, and the
 * std::invalid_argument thrown for values outside the tables. A changed or reordered name fails
 * here.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/analytics/ConvertTotName.h"

namespace {

using engine::BoosterType;
using engine::EntityType;
using game::ConvertTotName;

// The expected names are matched by position with kBoosterTypes, so a new booster type needs its
// name added at the same index; the loop runs to kBoosterTypeCount, not to the length of this
// array.
TEST(ConvertTotNameTest, BoostersAreNamedInValueOrder) {
    const char* expected[] = {"booster_mine_harder",   "booster_swordman_rage", "booster_healer",
                              "booster_rain_arrow",    "booster_spear_madness", "booster_golden_spear",
                              "booster_statue_turret", "booster_griffon"};
    for (std::size_t i = 0; i < engine::kBoosterTypeCount; ++i) {
        EXPECT_EQ(ConvertTotName::ConvertToBoosterName(engine::kBoosterTypes[i]), expected[i]);
    }
    // There are eight names, at indices 0 to 7, so 8 is the first value past the end.
    EXPECT_THROW(ConvertTotName::ConvertToBoosterName(static_cast<BoosterType>(8)), std::invalid_argument);
}

// An enemy kind gives the ally's name for the same slot: SwordEnemy with slot 0 becomes
// "sword_helmet".
TEST(ConvertTotNameTest, UpgradeSlotsByKindWithEnemiesSharingTheAllyNames) {
    struct Case {
        EntityType kind;
        std::int32_t slot;
        const char* name;
    };
    const Case cases[] = {{EntityType::Statue, 0, "statue_size"},      {EntityType::Statue, 3, "statue_defense_unit"},
                          {EntityType::Miner, 2, "miner_endurance"},   {EntityType::Sword, 1, "sword_sword"},
                          {EntityType::SwordEnemy, 0, "sword_helmet"}, {EntityType::Archer, 0, "archer_bow_arrow"},
                          {EntityType::SpearEnemy, 2, "spear_spear"},  {EntityType::Wizard, 0, "wizzard_hat"},
                          {EntityType::WizardEnemy, 1, "wizard_staff"}, {EntityType::GiantEnemy, 1, "giant_weapon"}};
    for (const Case& c : cases) EXPECT_EQ(ConvertTotName::ConvertToUpgradeName(c.kind, c.slot), c.name);

    // The name is left empty because only the throw matters. Statue has slots 0 to 3, so 4 is just
    // past its end, and -1 covers the lower side. MinerEnemy is refused even at slot 0, unlike the
    // enemy kinds above.
    const Case outside[] = {{EntityType::Statue, 4, ""}, {EntityType::Miner, 3, ""}, {EntityType::Archer, 1, ""},
                            {EntityType::Sword, -1, ""}, {EntityType::MinerEnemy, 0, ""}};
    for (const Case& c : outside) {
        // The kind and slot are streamed in because a failure inside the loop would not otherwise
        // show which case it was.
        EXPECT_THROW(ConvertTotName::ConvertToUpgradeName(c.kind, c.slot), std::invalid_argument)
            << engine::ToString(c.kind) << " slot " << c.slot;
    }
    EXPECT_EQ(ConvertTotName::SlotCount(EntityType::Statue), 4);
    EXPECT_EQ(ConvertTotName::SlotCount(EntityType::Giant), 2);
}

}  // namespace
