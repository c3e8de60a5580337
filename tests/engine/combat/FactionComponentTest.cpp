/*
 * Tests how an entity's faction, skill or level picks a skin name, and how that skin reaches the
 * pictures under its body. Most tests dress an entity in the "Default" skin, change one input on
 * its FactionComponent and read the name back from the SkeletalAnimation. The last test writes
 * real image files to a temporary folder, because the picture shown depends on which files exist
 * for a skin.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "CombatTestSupport.h"
#include "engine/combat/HasBody.h"
#include "engine/components/SkeletalAnimation.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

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
    // A minion has a single enemy look, while swordsmen and miners start at tier 0 of a numbered
    // set. Statues, unknown types and joins to a side other than the enemy keep "Default", yet the
    // faction itself changes in each case.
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
    // A tier spans ten skill levels and stops at 3, as in min((skill - 1) / 10, 3) with
    // whole-number division: 10 gives 0, 11 gives 1, and 500 gives 49, cut to 3. The side supplies
    // the prefix, so 15 on the enemy side is "Enemy1".
    const Case cases[] = {
        {1, FactionType::Ally, "Level0"},   {10, FactionType::Ally, "Level0"}, {11, FactionType::Ally, "Level1"},
        {20, FactionType::Ally, "Level1"},  {21, FactionType::Ally, "Level2"}, {30, FactionType::Ally, "Level2"},
        {31, FactionType::Ally, "Level3"},  {40, FactionType::Ally, "Level3"}, {41, FactionType::Ally, "Level3"},
        {500, FactionType::Ally, "Level3"}, {15, FactionType::Enemy, "Enemy1"}, {35, FactionType::Enemy, "Enemy3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        FactionComponent& faction = Dressed(EntityType::Sword);
        // The side must be set before the skill, because SetSkinWithSkill takes the prefix from
        // it.
        faction.SetFaction(c.faction);
        faction.SetSkinWithSkill(c.skill);
        EXPECT_EQ(SkinOf(faction), c.skin);
    }
}

TEST_F(FactionSkins, StatueSkinsCycleThroughFiveLooksByLevel) {
    // The number is (level - 1) % 5 + 1: level 6 wraps to 1, level 12 gives 11 % 5 + 1 = 2, and
    // level 120 gives 119 % 5 + 1 = 5.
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
    // With no animation to dress, the skin calls must simply return, while the change of faction
    // above still takes effect.
    faction.SetSkinWithSkill(12);
    faction.SetSkin("Legend");
    EXPECT_EQ(faction.Faction(), FactionType::Enemy);
}

// A skin is worn by the pictures under the visual body: the unit's look follows it where the
// skin has pictures, and keeps the kind's own where it has none.
TEST_F(FactionSkins, TheBodysPicturesWearTheSkinWhereItHasThem) {
    const testsupport::TempFolder assets("wonderwar-skins");
    engine.resources().SetRoot(assets.path());
    // A skin is a folder between the kind's folder and the file name. Sword has Level2 but no
    // Level3, which sets up the fallback checked below.
    for (const char* picture : {"Textures/Units/Sword/idle_0", "Textures/Units/Sword/Level2/idle_0",
                                "Textures/Units/Statue/idle_0", "Textures/Units/Statue/statue3/idle_0"}) {
        const auto file = assets.path() / (std::string(picture) + ".png");
        std::filesystem::create_directories(file.parent_path());
        // The pixels do not matter: the test compares picture paths, so the files just have to
        // exist and load as images.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
    // A unit whose body HasBody names, and a statue found by its child "Body"; each also has a
    // picture outside its body that must keep its look.
    auto dress = [&](EntityType type, bool hasBody, const char* picture) {
        FactionComponent& faction = Dressed(type);
        platform::GameObject& object = faction.gameObject();
        // "Visual" does not match the fallback name "Body", so the unit's pictures can be found
        // through HasBody alone.
        platform::GameObject* body = platform::GameObject::Create(hasBody ? "Visual" : "Body", &object.transform());
        platform::GameObject* sprite = platform::GameObject::Create("Sprite", &body->transform());
        sprite->AddComponent<platform::SpriteRenderer>()->SetSprite(picture);
        if (hasBody) object.AddComponent<HasBody>()->SetBody(platform::Ref<platform::Transform>(&body->transform()));
        object.transform().Find("HealthBar")->gameObject().AddComponent<platform::SpriteRenderer>()->SetSprite(picture);
        return std::make_pair(&faction, sprite->GetComponent<platform::SpriteRenderer>());
    };
    auto [unit, unitLook] = dress(EntityType::Sword, true, "Textures/Units/Sword/idle_0");
    // Skill 25 gives (25 - 1) / 10 = 2, hence Level2, whose folder holds idle_0.
    unit->SetSkinWithSkill(25);
    EXPECT_EQ(unitLook->picture(), "Textures/Units/Sword/Level2/idle_0");
    EXPECT_EQ(unit->transform().Find("HealthBar")->GetComponent<platform::SpriteRenderer>()->picture(),
              "Textures/Units/Sword/idle_0")
        << "only the body wears the skin";
    // Skill 35 gives tier 3. The skin name is still recorded, but the picture returns to the plain
    // one and does not stay on Level2.
    unit->SetSkinWithSkill(35);
    EXPECT_EQ(unitLook->skin(), "Level3");
    EXPECT_EQ(unitLook->picture(), "Textures/Units/Sword/idle_0") << "no Level3 pictures: the kind's own look";

    auto [statue, statueLook] = dress(EntityType::Statue, false, "Textures/Units/Statue/idle_0");
    // Level 8 gives 7 % 5 + 1 = 3, hence statue3.
    statue->SetSkinWithLevel(8);
    EXPECT_EQ(statueLook->picture(), "Textures/Units/Statue/statue3/idle_0");
}

}  // namespace
}  // namespace engine::combattest
