/*
 * Checks the table that describes the kinds of entity, and the lookups built on it. The first
 * tests walk the rows and hold them to rules: one row per kind, twins that agree with each other,
 * and roles that imply one another. The later ones pin particular answers for template paths,
 * enemy conversions and names parsed within a role. A new or changed row has to satisfy the rules
 * and may also shift the fixed counts.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "vocabulary/EntityKind.h"

namespace engine {
namespace {

TEST(EntityKindTable, HoldsEveryMemberOnceUnderItsOwnName) {
    std::set<EntityType> seen;
    for (const EntityKind& kind : EntityKinds) {
        EXPECT_TRUE(seen.insert(kind.type).second) << kind.name << " has two rows";
        // The address is compared, so the lookup must return the table's own row and not an equal
        // copy.
        EXPECT_EQ(FindEntityKind(kind.type), &kind);
    }
    // Walks the numeric values, which relies on the members having no gaps and on ArcherTowerEnemy
    // being the last.
    for (int value = 0; value <= static_cast<int>(EntityType::ArcherTowerEnemy); ++value) {
        EXPECT_EQ(seen.count(static_cast<EntityType>(value)), 1u) << value;
    }
    EXPECT_EQ(FindEntityKind(static_cast<EntityType>(21)), nullptr);
}

TEST(EntityKindTable, TwinsAreMutualOneOfEachArmyAndMadeAlike) {
    std::size_t pairs = 0;
    for (const EntityKind& kind : EntityKinds) {
        if (kind.twin == EntityType::Unknown) {
            // A kind without a twin belongs to neither army in particular, so it may not be marked
            // as the enemy's.
            EXPECT_FALSE(kind.Has(KindRole::EnemySide)) << kind.name;
            continue;
        }
        SCOPED_TRACE(kind.name);
        const EntityKind* twin = FindEntityKind(kind.twin);
        // Has to be an ASSERT, since the checks below dereference the pointer.
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->twin, kind.type);
        EXPECT_NE(twin->Has(KindRole::EnemySide), kind.Has(KindRole::EnemySide));
        EXPECT_EQ(twin->receiver, kind.receiver);
        EXPECT_EQ(twin->Has(KindRole::Produced), kind.Has(KindRole::Produced));
        // Only the player buys; the enemy's kinds come from its requests.
        if (kind.Has(KindRole::EnemySide)) {
            EXPECT_FALSE(kind.Has(KindRole::Buyable));
        }
        // Both rows of a pair pass through here, but only the enemy one is counted, so each pair
        // adds 1.
        pairs += kind.Has(KindRole::EnemySide) ? 1 : 0;
    }
    EXPECT_EQ(pairs, 7u);
}

TEST(EntityKindTable, EveryRoleNeedsAProducedKind) {
    for (const EntityKind& kind : EntityKinds) {
        SCOPED_TRACE(kind.name);
        // Works in both directions: a produced kind has a receiver, and a kind with a receiver is
        // produced.
        EXPECT_EQ(kind.receiver.has_value(), kind.Has(KindRole::Produced));
        if (!kind.Has(KindRole::Produced)) {
            // Since an unproduced kind has no roles at all, any other role implies Produced.
            EXPECT_EQ(kind.roles, KindRole::None);
        }
        // A kind that can be upgraded is also one a skill can name.
        if (kind.Has(KindRole::Upgradable)) {
            EXPECT_TRUE(kind.Has(KindRole::SkillTarget));
        }
    }
}

TEST(EntityKindTable, TemplatesSitInTheirFolderUnderTheKindsName) {
    EXPECT_EQ(TemplatePathOf(EntityType::ArcherTowerEnemy), "Prefabs/Entities/ArcherTowerEnemy");
    EXPECT_EQ(TemplatePathOf(EntityType::Miner), "Prefabs/Entities/Miner");
    EXPECT_FALSE(TemplatePathOf(EntityType::Mine).has_value());
    EXPECT_FALSE(TemplatePathOf(EntityType::Unknown).has_value());
    // The values run from 0 to 20, which makes 21 kinds; 19 of them are produced.
    EXPECT_EQ(ProducedKinds.size(), 19u);
    EXPECT_EQ(std::count(ProducedKinds.begin(), ProducedKinds.end(), EntityType::Mine), 0);
}

// The enemy fields its own twin of each fighter it is asked for, but keeps the miner and the
// tower as asked, where ToEnemyType turns every ally twin into its enemy kind.
TEST(EntityKindTable, EnemyFieldedKindDiffersFromToEnemyTypeOnlyForMinersAndTowers) {
    // Miner and ArcherTower are the rows where the last two columns differ. Kinds that are already
    // the enemy's, or that have no twin, come back unchanged from both functions.
    const std::tuple<EntityType, EntityType, EntityType> rows[] = {
        // requested, fielded by the enemy, ToEnemyType
        {EntityType::Miner, EntityType::Miner, EntityType::MinerEnemy},
        {EntityType::Sword, EntityType::SwordEnemy, EntityType::SwordEnemy},
        {EntityType::Archer, EntityType::ArcherEnemy, EntityType::ArcherEnemy},
        {EntityType::Spear, EntityType::SpearEnemy, EntityType::SpearEnemy},
        {EntityType::Wizard, EntityType::WizardEnemy, EntityType::WizardEnemy},
        {EntityType::Giant, EntityType::GiantEnemy, EntityType::GiantEnemy},
        {EntityType::ArcherTower, EntityType::ArcherTower, EntityType::ArcherTowerEnemy},
        {EntityType::MinerEnemy, EntityType::MinerEnemy, EntityType::MinerEnemy},
        {EntityType::SpearEnemy, EntityType::SpearEnemy, EntityType::SpearEnemy},
        {EntityType::Minion, EntityType::Minion, EntityType::Minion},
        {EntityType::Boss, EntityType::Boss, EntityType::Boss},
        {EntityType::Healer, EntityType::Healer, EntityType::Healer},
        {EntityType::SpearLegend, EntityType::SpearLegend, EntityType::SpearLegend},
        {EntityType::Statue, EntityType::Statue, EntityType::Statue},
    };
    for (const auto& [requested, fielded, enemyType] : rows) {
        SCOPED_TRACE(ToString(requested));
        EXPECT_EQ(EnemyFieldedKind(requested), fielded);
        EXPECT_EQ(ToEnemyType(requested), enemyType);
    }
}

TEST(EntityKindTable, RoleNamesParseOnlyWithinTheirRole) {
    EXPECT_EQ(TryParseKindWith(KindRole::SkillTarget, "MinerEnemy"), EntityType::MinerEnemy);
    // The same name passes for SkillTarget and fails here, so a name that exists is still refused
    // outside its role.
    EXPECT_FALSE(TryParseKindWith(KindRole::Upgradable, "MinerEnemy").has_value());
    EXPECT_EQ(TryParseKindWith(KindRole::BoosterTarget, "Boss"), EntityType::Boss);
    EXPECT_FALSE(TryParseKindWith(KindRole::BoosterTarget, "Minion").has_value());
    EXPECT_FALSE(TryParseKindWith(KindRole::Produced, "Mine").has_value());
    EXPECT_FALSE(TryParseKindWith(KindRole::Produced, "sword").has_value());
    try {
        ParseKindWith(KindRole::Upgradable, "Boss", "upgradable kind");
        FAIL() << "Boss cannot be upgraded";
    } catch (const std::invalid_argument& error) {
        // The message must carry both the caller's label and the rejected name, so that a bad
        // entry can be traced to its place.
        EXPECT_NE(std::string_view(error.what()).find("upgradable kind: unknown name \"Boss\""), std::string_view::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace engine
