/*
 * Checks the reading of the unit records that a battle uses, both in the shipped document and in
 * small texts assembled here. A lookup goes by the kind's member name, which an enemy kind shares
 * with its ally twin. The shape and types of a record are checked while parsing, but a missing
 * record is reported when it is asked for. A kind without a member name gets a null creator
 * instead of an error.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/strategy/CreatorConfig.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// A complete record, which some cases below spoil in one place. The %s is a plain marker that
// Record replaces; no printf formatting is involved.
constexpr const char* kCreator = R"({"type": "%s", "health": 140, "damage": [9, 13], "damage_charge": 18,
    "speed_move": 2.0, "speed_attack": 1.1, "range": 5, "cost": 125, "time": 4})";

std::string Record(const std::string& type) {
    std::string text = kCreator;
    text.replace(text.find("%s"), 2, type);
    return text;
}

// The document's name is passed here, and the error checks expect to find it in the messages.
CreatorConfig Parse(const std::string& text) { return CreatorConfig::Parse(game::ConfigDocument("entity_creator", text)); }

TEST(CreatorConfig, ReadsTheShippedDocument) {
    // The engine must stay alive through the load, which goes through Engine::Current().
    platform::Engine engine;
    const CreatorConfig config =
        Parse(platform::Engine::Current().resources().LoadText("Configs/entity_creator"));

    // Every kind that a battle makes has a record, and the two armies' twins share one.
    for (const EntityType kind : ProducedKinds) {
        const IEntityCreator* creator = config.GetEntityCreator(kind);
        ASSERT_NE(creator, nullptr) << ToString(kind);
        EXPECT_EQ(creator->Type(), ToAllyType(kind));
        if (const std::optional<EntityType> twin = TwinOf(kind)) {
            EXPECT_EQ(config.GetEntityCreator(*twin), creator) << ToString(*twin);
        }
    }
    EXPECT_EQ(CreatorConfig::MemberOf(EntityType::ArcherTowerEnemy), "archer_tower");
    EXPECT_EQ(CreatorConfig::MemberOf(EntityType::SpearLegend), "spear_legend");
    EXPECT_EQ(CreatorConfig::MemberOf(EntityType::MinerEnemy), "miner");
    // Mine has no member name as a produced kind, so asking for its creator gives null; its
    // numbers come from config.Mine().
    EXPECT_FALSE(CreatorConfig::MemberOf(EntityType::Mine).has_value());
    EXPECT_EQ(config.GetEntityCreator(EntityType::Mine), nullptr);
    EXPECT_EQ(config.GetEntityCreator(EntityType::Unknown), nullptr);

    const IEntityCreator& sword = *config.GetEntityCreator(EntityType::SwordEnemy);
    EXPECT_EQ(sword.Damage(), (std::vector<std::int32_t>{9, 13}));
    EXPECT_EQ(sword.Cost(), 125);
    EXPECT_EQ(config.Mine().MaxMiner(), 4);
    EXPECT_FLOAT_EQ(config.Mine().TimeForEachDig(), 1.0f);
    EXPECT_EQ(config.MagicMinion().Minion(), 2);
    EXPECT_EQ(config.MagicMinion().Delay(), 6);
}

TEST(CreatorConfig, AKindWithoutARecordIsAnErrorNamingIt) {
    // A document with a single record parses. SwordEnemy finds the sword record, and Healer fails
    // at the lookup.
    const CreatorConfig config = Parse(R"({"sword": )" + Record("Sword") + "}");
    EXPECT_EQ(config.GetEntityCreator(EntityType::SwordEnemy)->Health(), 140);
    try {
        config.GetEntityCreator(EntityType::Healer);
        FAIL();
    } catch (const game::ConfigError& error) {
        // Matching is case-sensitive, so the quoted member name and the kind's name are two
        // separate demands on the message.
        EXPECT_THAT(error.what(), AllOf(HasSubstr("\"healer\""), HasSubstr("Healer"), HasSubstr("entity_creator")));
    }
    EXPECT_THROW(config.Mine(), game::ConfigError);
    EXPECT_THROW(config.MagicMinion(), game::ConfigError);
}

struct MalformedCase {
    // Becomes the last part of the test's name, so gtest needs it unique and made of letters,
    // digits or underscores.
    const char* name;
    std::string text;
    const char* place;
};

class CreatorConfigMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CreatorConfigMalformed, NamesThePlaceOfTheFault) {
    try {
        Parse(GetParam().text);
        FAIL() << "accepted " << GetParam().text;
    } catch (const game::ConfigError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("entity_creator"), HasSubstr(GetParam().place)));
    }
}

// The Giant record ends after damage, so its case also needs damage to be read before the members
// that are absent; otherwise the message would name a missing member.
INSTANTIATE_TEST_SUITE_P(
    Documents, CreatorConfigMalformed,
    ::testing::Values(
        MalformedCase{"KindNotProduced", R"({"sword": )" + Record("Mine") + "}", "sword.type"},
        MalformedCase{"DamageNotWhole", R"({"giant": {"type": "Giant", "health": 1, "damage": [1, 2.5]}})",
                      "giant.damage[1]"},
        MalformedCase{"MemberMissing",
                      R"({"archer": {"type": "Archer", "health": 1, "damage": [1, 2], "damage_charge": 0,
                          "speed_move": 1, "speed_attack": 1, "range": 1, "cost": 1}})",
                      "has no member \"time\""},
        MalformedCase{"SpeedNotANumber", R"({"sword": )" + [] {
                          std::string r = Record("Sword");
                          // The template holds 2.0 once, as speed_move, so this turns that number
                          // into a text and leaves the rest valid.
                          r.replace(r.find("2.0"), 3, "\"fast\"");
                          return r;
                      }() + "}",
                      "sword.speed_move"},
        MalformedCase{"MineIncomplete", R"({"mine": {"max_gold": 1, "max_miner": 1, "bag_gold": 1, "time_dig": 1}})",
                      "has no member \"gold_dig\""},
        MalformedCase{"NotAnObject", R"([1, 2])", "is not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
