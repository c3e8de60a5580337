/*
 * Checks how the booster document becomes a table of boosters, using the shipped document and
 * small texts written here. Parsing is strict about a booster's price and about value types, but
 * lets an element leave out its texts and numbers. Asking for a kind that the document lacks
 * raises an error. The parameterized cases check that an error names the document and what is
 * wrong in it, and the last test covers the texts an element may give as its target.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/strategy/BoosterConfig.h"
#include "engine/strategy/ElementBooster.h"
#include "vocabulary/IDBooster.h"
#include "services/ConfigError.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

TEST(BoosterConfigTest, ShippedDocumentHasEveryKindWithItsShopTextsAndEffects) {
    platform::Engine engine;
    const BoosterConfig config = BoosterConfig::Parse(engine.resources().LoadText("Configs/entity_booster"));

    ASSERT_EQ(config.EntityBoosters().size(), 8u);
    for (const auto& [type, booster] : config.EntityBoosters()) {
        EXPECT_EQ(booster.Type(), type);
        EXPECT_FALSE(booster.Name().empty()) << ToString(type);
        EXPECT_GT(booster.Price(), 0) << ToString(type);
        ASSERT_FALSE(booster.Elements().empty()) << ToString(type);
        for (const ElementBooster& element : booster.Elements()) {
            // Fatal because the next lines dereference both optionals, and elements without these
            // texts do parse.
            ASSERT_TRUE(element.Id && element.Target) << ToString(type);
            // In a battle an unknown effect text is passed over without an error, so a misspelt
            // one in the shipped document has to be caught here.
            EXPECT_NE(ParseIDBooster(*element.Id), IDBooster::Unknown) << ToString(type) << " " << *element.Id;
            EXPECT_NE(ElementBooster::TargetType(*element.Target), EntityType::Unknown) << ToString(type);
        }
    }
    const EntityBooster& rage = config.Get(BoosterType::SwordRage);
    ASSERT_EQ(rage.Elements().size(), 2u);
    EXPECT_EQ(*rage.Elements()[0].Id, "speed_attack");
    EXPECT_EQ(rage.Elements()[0].TimeEffect, 20);
}

TEST(BoosterConfigTest, LaterEntryOfAKindReplacesTheEarlierAndMissingNumbersReadAsZero) {
    const BoosterConfig config = BoosterConfig::Parse(R"({"boosters": [
        {"type": "Griffon", "name": "Old", "description": "", "price": 1, "elements": []},
        {"type": "Griffon", "name": "New", "description": "d", "price": 30,
         "elements": [{"id": "provider", "target": "Boss"}, {"amount": 3}]}
    ]})");

    // The two Griffon entries leave one in the table, with price 30 and two elements; nothing of
    // the earlier one is merged in.
    ASSERT_EQ(config.EntityBoosters().size(), 1u);
    const EntityBooster& griffon = config.Get(BoosterType::Griffon);
    EXPECT_EQ(griffon.Name(), "New");
    EXPECT_EQ(griffon.Price(), 30);
    ASSERT_EQ(griffon.Elements().size(), 2u);
    // An element may omit its numbers, which then read as 0, while a booster without a price is
    // rejected, as a case below shows.
    EXPECT_EQ(griffon.Elements()[0].Amount, 0);
    EXPECT_EQ(griffon.Elements()[0].TimeEffect, 0);
    // An element without its texts is kept: firing it is what fails.
    EXPECT_FALSE(griffon.Elements()[1].Id.has_value());
    EXPECT_FALSE(griffon.Elements()[1].Target.has_value());
    EXPECT_EQ(griffon.Elements()[1].Amount, 3);

    EXPECT_THROW(config.Get(BoosterType::Healer), game::ConfigError);
}

struct BadDocument {
    const char* text;
    // Searched for as a substring, so the rest of the message's wording stays free.
    const char* mentions;
};

class BoosterConfigErrorTest : public ::testing::TestWithParam<BadDocument> {};

TEST_P(BoosterConfigErrorTest, NamesTheDocumentAndWhatIsWrong) {
    try {
        BoosterConfig::Parse(GetParam().text);
        FAIL() << "parsed: " << GetParam().text;
    } catch (const game::ConfigError& error) {
        const std::string message = error.what();
        // Parse is given just the text, so the document's name has to come from the parser itself.
        EXPECT_NE(message.find("entity_booster"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().mentions), std::string::npos) << message;
    }
}

// The cases go from broken syntax through the top-level member to single fields. Indexes in the
// expected paths count from 0, and kind names match by exact case, which is why swordRage is
// refused. A number written as a text, such as "2", is an error and is not converted.
INSTANTIATE_TEST_SUITE_P(
    Documents, BoosterConfigErrorTest,
    ::testing::Values(
        BadDocument{R"({"boosters": [)", "line 1"},
        BadDocument{R"({"booster": []})", "\"boosters\""},
        BadDocument{R"({"boosters": {}})", "boosters is not a JSON array"},
        BadDocument{R"({"boosters": [{"type": "swordRage", "name": "", "description": "", "price": 1, "elements": []}]})",
                    "boosters[0].type names no booster kind: \"swordRage\""},
        BadDocument{R"({"boosters": [{"type": "SwordRage", "name": "", "description": "", "elements": []}]})",
                    "boosters[0] has no member \"price\""},
        BadDocument{R"({"boosters": [{"type": "SwordRage", "name": "", "description": "", "price": 1,
                        "elements": [{"id": "damage", "target": "Sword", "amount": "2"}]}]})",
                    "boosters[0].elements[0].amount is not a 32-bit integer"},
        BadDocument{R"({"boosters": [{"type": "SwordRage", "name": "", "description": "", "price": 1,
                        "elements": [{"id": 5, "target": "Sword"}]}]})",
                    "boosters[0].elements[0].id is not a text"}));

// SwordEnemy is accepted while MinerEnemy and Minion are not, so the valid targets are a list of
// their own, narrower than the entity kinds. Case matters too: sword gives Unknown.
TEST(ElementBoosterTest, TargetTextsAreExactAndOnlyThePlayersKinds) {
    const std::pair<const char*, EntityType> cases[] = {
        {"Miner", EntityType::Miner},           {"SwordEnemy", EntityType::SwordEnemy},
        {"ArcherTower", EntityType::ArcherTower}, {"Statue", EntityType::Statue},
        {"Boss", EntityType::Boss},             {"Healer", EntityType::Healer},
        {"SpearLegend", EntityType::SpearLegend}, {"MinerEnemy", EntityType::Unknown},
        {"Minion", EntityType::Unknown},        {"sword", EntityType::Unknown},
        {"", EntityType::Unknown},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(ElementBooster::TargetType(text), kind) << text;
}

}  // namespace
}  // namespace engine
