#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/components/SkeletalAnimation.h"

namespace engine::combattest {
namespace {

class FactionSkins : public CombatTest {
protected:
    // An unregistered entity of `type` with a skeletal animation wearing "Default".
    FactionComponent& Dressed(EntityType type) {
        Sword& entity = Make<Sword>("Unit", FactionType::Ally);
        entity.SetType(type);
        entity.gameObject().AddComponent<SkeletalAnimation>()->SetSkin("Default");
        return Get<FactionComponent>(entity);
    }

    static const std::string& SkinOf(FactionComponent& faction) {
        return faction.gameObject().GetComponent<SkeletalAnimation>()->Skin();
    }
};

TEST_F(FactionSkins, JoiningTheEnemyChangesTheSkinOfUnitsButNotOfStatues) {
    struct Case {
        EntityType type;
        FactionType faction;
        const char* skin;
    };
    const Case cases[] = {
        {EntityType::Minion, FactionType::Enemy, "Enemy"},   {EntityType::SwordEnemy, FactionType::Enemy, "Enemy0"},
        {EntityType::Miner, FactionType::Enemy, "Enemy0"},   {EntityType::Statue, FactionType::Enemy, "Default"},
        {EntityType::Unknown, FactionType::Enemy, "Default"}, {EntityType::Sword, FactionType::Ally, "Default"},
        {EntityType::Minion, FactionType::Unknown, "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToString(c.type) << " joins " << ToString(c.faction));
        FactionComponent& faction = Dressed(c.type);
        faction.SetFaction(c.faction);
        EXPECT_EQ(faction.Faction(), c.faction);
        EXPECT_EQ(SkinOf(faction), c.skin);
    }
}

TEST_F(FactionSkins, UpgradeLevelsPickTheSkinTierOfTheSide) {
    struct Case {
        std::int32_t skill;
        FactionType faction;
        const char* skin;
    };
    const Case cases[] = {
        {1, FactionType::Ally, "Level0"},   {10, FactionType::Ally, "Level0"}, {11, FactionType::Ally, "Level1"},
        {20, FactionType::Ally, "Level1"},  {21, FactionType::Ally, "Level2"}, {30, FactionType::Ally, "Level2"},
        {31, FactionType::Ally, "Level3"},  {40, FactionType::Ally, "Level3"}, {41, FactionType::Ally, "Level3"},
        {500, FactionType::Ally, "Level3"}, {15, FactionType::Enemy, "Enemy1"}, {35, FactionType::Enemy, "Enemy3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        FactionComponent& faction = Dressed(EntityType::Sword);
        faction.SetFaction(c.faction);
        faction.SetSkinWithSkill(c.skill);
        EXPECT_EQ(SkinOf(faction), c.skin);
    }
}

TEST_F(FactionSkins, StatueSkinsCycleThroughFiveLooksByLevel) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "statue1"}, {5, "statue5"}, {6, "statue1"}, {12, "statue2"}, {120, "statue5"}};
    for (const auto& [level, skin] : cases) {
        SCOPED_TRACE(level);
        FactionComponent& faction = Dressed(EntityType::Statue);
        faction.SetSkinWithLevel(level);
        EXPECT_EQ(SkinOf(faction), skin);
    }
}

TEST_F(FactionSkins, AnEntityWithoutSkeletalAnimationIsLeftAlone) {
    Sword& plain = Make<Sword>("Plain", FactionType::Ally);
    FactionComponent& faction = Get<FactionComponent>(plain);
    faction.SetFaction(FactionType::Enemy);
    faction.SetSkinWithSkill(12);
    faction.SetSkin("Legend");
    EXPECT_EQ(faction.Faction(), FactionType::Enemy);
}

}  // namespace
}  // namespace engine::combattest
