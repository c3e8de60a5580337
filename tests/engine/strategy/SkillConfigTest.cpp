/*
 * Checks the parser for the upgrades that each kind of unit can buy. One test reads the shipped
 * document and holds its content to limits, the others feed small texts to show defaults,
 * duplicates and error messages. The last covers the separate rule for which names an upgrade's
 * element may give as its target.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/strategy/ElementSkill.h"
#include "engine/strategy/SkillConfig.h"
#include "vocabulary/IDSkill.h"
#include "services/ConfigError.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

TEST(SkillConfigTest, ShippedDocumentGivesEveryAllyKindAtMostFourUpgradesWithKnownEffects) {
    platform::Engine engine;
    const SkillConfig config = SkillConfig::Parse(engine.resources().LoadText("Configs/entity_skills"));

    for (EntityType kind : {EntityType::Statue, EntityType::Miner, EntityType::Sword, EntityType::Archer,
                            EntityType::Spear, EntityType::Wizard, EntityType::Giant}) {
        const EntitySkill* entry = config.Find(kind);
        // Stops the test here, because the entry is dereferenced right after.
        ASSERT_NE(entry, nullptr) << ToString(kind);
        EXPECT_FALSE(entry->Skills().empty()) << ToString(kind);
        EXPECT_LE(entry->Skills().size(), 4u) << ToString(kind);
        for (const Skill& skill : entry->Skills()) {
            EXPECT_GT(skill.Max, 0) << skill.Name;
            for (const ElementSkill& element : skill.Elements) {
                // Both members are optional in the parsed form, so an element without them would
                // parse; the shipped data must still give them. The assertion also protects the
                // dereference of Id below.
                ASSERT_TRUE(element.Id && element.Target) << skill.Name;
                EXPECT_NE(ParseIDSkill(*element.Id), IDSkill::Unknown) << skill.Name << " " << *element.Id;
            }
        }
    }
}

TEST(SkillConfigTest, ReadsEveryMemberAndALaterKindReplacesAnEarlierOne) {
    // The first Giant entry has no skills and the second has one. A single entry with one skill
    // must remain, so the later one replaces the earlier and the two are not merged or refused.
    const SkillConfig config = SkillConfig::Parse(R"({"entities": [
        {"type": "Giant", "skills": []},
        {"type": "Giant", "skills": [{"name": "Club", "description": "Hits harder", "price": 700, "max": 9,
                                       "elements": [{"id": "damage", "target": "Giant", "amount": 6},
                                                    {"id": "health"}]}]}
    ]})");

    ASSERT_EQ(config.EntitySkills().size(), 1u);
    const EntitySkill& giant = config.Get(EntityType::Giant);
    ASSERT_EQ(giant.Skills().size(), 1u);
    const Skill& club = giant.Skills()[0];
    EXPECT_EQ(club.Name, "Club");
    EXPECT_EQ(club.Description, "Hits harder");
    EXPECT_EQ(club.Price, 700);
    EXPECT_EQ(club.Max, 9);
    ASSERT_EQ(club.Elements.size(), 2u);
    EXPECT_EQ(club.Elements[0].Amount, 6);
    // The second element gives just an id: its target stays empty and its amount becomes 0.
    EXPECT_FALSE(club.Elements[1].Target.has_value());
    EXPECT_EQ(club.Elements[1].Amount, 0);

    // Two ways to ask for a kind that is absent: Find answers null, Get throws.
    EXPECT_EQ(config.Find(EntityType::Sword), nullptr);
    EXPECT_THROW(config.Get(EntityType::Sword), game::ConfigError);
}

TEST(SkillConfigTest, ErrorsNameTheDocumentAndTheMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"entities": [{"type": "MinerEnemy", "skills": []}]})",
         "entities[0].type names no kind that can be upgraded: \"MinerEnemy\""},
        {R"({"entities": [{"type": "Sword"}]})", "entities[0] has no member \"skills\""},
        {R"({"entities": [{"type": "Sword", "skills": [{"name": "A", "description": "", "price": 1,
                            "elements": []}]}]})",
         "entities[0].skills[0] has no member \"max\""},
        {R"({"entities": [{"type": "Sword", "skills": [{"name": "A", "description": "", "price": 1, "max": 2,
                            "elements": [{"id": "health", "target": "Sword", "amount": 1.5}]}]}]})",
         "entities[0].skills[0].elements[0].amount is not a 32-bit integer"},
        {R"({"entity": []})", "has no member \"entities\""},
        {"{\"entities\": [\n  {]}", "line 2"},
    };
    for (const auto& [text, mentions] : cases) {
        try {
            SkillConfig::Parse(text);
            ADD_FAILURE() << "parsed: " << text;
        } catch (const game::ConfigError& error) {
            const std::string message = error.what();
            // Parse is given only the text, so the document's name has to be added by the parser
            // itself.
            EXPECT_NE(message.find("entity_skills"), std::string::npos) << message;
            EXPECT_NE(message.find(mentions), std::string::npos) << message;
        }
    }
}

TEST(ElementSkillTest, TargetTextsNameTheUpgradableKindsAndMinerEnemy) {
    // MinerEnemy is valid as a target although the document may not list it as a kind to upgrade.
    EXPECT_EQ(ElementSkill::TargetType("MinerEnemy"), EntityType::MinerEnemy);
    EXPECT_EQ(ElementSkill::TargetType("ArcherTowerEnemy"), EntityType::ArcherTowerEnemy);
    EXPECT_EQ(ElementSkill::TargetType("Statue"), EntityType::Statue);
    EXPECT_FALSE(ElementSkill::TargetType("Boss").has_value());
    EXPECT_FALSE(ElementSkill::TargetType("self").has_value());
    // Names are matched with their case, so "sword" is not Sword.
    EXPECT_FALSE(ElementSkill::TargetType("sword").has_value());
}

}  // namespace
}  // namespace engine
