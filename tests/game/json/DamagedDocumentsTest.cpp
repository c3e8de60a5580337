/*
 * Feeds broken or out-of-range text to the JSON readers and checks the wording of the exceptions
 * they throw. One test runs the same three damaged texts through five different parsers and
 * expects the file, line and column in the error; the other gives well-formed documents with a
 * wrong value to the configuration readers and expects the path of the member and what it allows.
 * Both go through ErrorOf, which turns a thrown error into a string to match. Columns are counted
 * from 1, so changing the spacing of a text moves the expected position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/strategy/BoosterConfig.h"
#include "engine/strategy/CreatorConfig.h"
#include "engine/strategy/EnemyConfig.h"
#include "engine/strategy/LevelModeConfig.h"
#include "engine/strategy/SkillConfig.h"
#include "game/battle/BalanceSheet.h"
#include "game/battle/UpgradePlan.h"
#include "services/ConfigDocument.h"
#include "services/IAPConfig.h"
#include "platform/core/Engine.h"
#include "platform/render/AnimatorController.h"
#include "platform/resources/Prefab.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// Returns the error's message, or the word read if nothing was thrown, so a parser that wrongly
// accepts its text fails the match with that word in the output.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "read";
}

// Every reader that parses JSON, fed text whose parse crashed or overflowed the stack before.
struct Reader {
    const char* name;
    // What its errors start with.
    std::string document;
    // Parses the text and drops the result; a rejection must leave it as an exception derived from
    // std::exception.
    std::function<void(const std::string& text)> read;
};

std::vector<Reader> Readers() {
    // Static because the upgrade plan entry uses it after this function has returned, and a lambda
    // may name a static without capturing it. One sword with no skills is enough, as the damaged
    // plans fail at the JSON stage.
    static const engine::SkillConfig skills = engine::SkillConfig::Parse(
        R"({"entities": [{"type": "Sword", "skills": []}]})");
    return {
        {"configuration document", "Configuration document \"entity_creator\"",
         [](const std::string& text) { engine::CreatorConfig::Parse(ConfigDocument("entity_creator", text)); }},
        {"template", "Prefabs/Units/Damaged.json",
         [](const std::string& text) { platform::Prefab::Parse(text, "Prefabs/Units/Damaged.json"); }},
        {"animator", "Animators/Damaged.json",
         [](const std::string& text) { platform::AnimatorController::Parse(text, "Animators/Damaged.json"); }},
        {"upgrade plan", "upgrade file plan.json: the text",
         [](const std::string& text) { UpgradePlan::Parse(text, "plan.json", skills); }},
        {"balance record", "sweep:3: the record", [](const std::string& text) { BalanceSheet::ParseRecord(text, "sweep:3"); }},
    };
}

TEST(DamagedDocumentsTest, EveryParserRejectsHugeNumbersAndDeepNestingNamingTheFileAndLine) {
    const std::string huge = "{\n  \"level\": " + std::string(180, '9') + "}";
    // The first bracket is at column 11, so column 74 holds the 64th. Together with the outer
    // object it would open a 65th level, and the parser must stop there instead of recursing
    // through all 150000.
    const std::string deep = "{\"level\": " + std::string(150000, '[') + std::string(150000, ']') + "}";
    const std::string absurd = "{\n\n  \"level\": 1e999}";
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        EXPECT_THAT(ErrorOf([&] { reader.read(huge); }),
                    HasSubstr(reader.document + " is not valid JSON at line 2, column 12: the number 999"));
        EXPECT_THAT(ErrorOf([&] { reader.read(deep); }),
                    HasSubstr(reader.document + " is not valid JSON at line 1, column 74: objects and arrays nest"));
        EXPECT_THAT(ErrorOf([&] { reader.read(absurd); }), HasSubstr(reader.document + " is not valid JSON at line 3"));
    }
}

// Values that parse but would play a wrong battle: each configuration reader names the
// document, the member, the range or the names it allows, and the line.
TEST(DamagedDocumentsTest, ConfigurationReadersRejectValuesOutOfRangeAndOfTheWrongKind) {
    const auto creator = [](const std::string& unit) {
        return "{\"sword\": {\"type\": \"Sword\", " + unit + "}}";
    };
    // Valid values for the other sword members, so that in the case using them the negative cost
    // is the first thing wrong.
    const std::string sword = R"("damage": [9, 13], "damage_charge": 18, "speed_move": 2.0, "speed_attack": 1.1, )";
    const auto enemy = [](const std::string& level) {
        return R"({"levels": [{"level": 1, "mode": "Dual", "soldiers": [3], "skills": [0], "reinforcements": [0], )"
               R"("attack_time": 0, "attack_delay": 0.0},)" "\n  " + level + "]}";
    };
    struct Case {
        // Picks the reader to run and is also the document name expected in the error.
        const char* key;
        std::string text;
        // The text expected right after the document name. It may stop before the position,
        // because the match looks for a part of the message.
        std::string message;
    };
    const std::vector<Case> cases = {
        {"entity_creator", creator("\"health\": -140"), "sword.health is -140, outside 1 to 10000000 (line 1, column 39)"},
        {"entity_creator", creator("\"health\": 140, " + sword + "\"range\": 5, \"cost\": -125"),
         "sword.cost is -125, outside 0 to 100000000"},
        {"entity_creator", creator("\"health\": \"140\""), "sword.health is not a 32-bit integer"},
        {"entity_creator", R"({"mine": {"max_gold": 2500, "max_miner": -4}})", "mine.max_miner is -4, outside 0 to 1000"},
        {"enemy_strategy",
         enemy(R"({"level": 2, "mode": "Bos", "soldiers": [3], "skills": [0], "reinforcements": [0], "attack_time": 0, )"
               R"("attack_delay": 0.0})"),
         "levels[1].mode names no level mode: \"Bos\" (one of \"Dual\", \"Defense\", \"Boss\", \"Time\") (line 2, column 24)"},
        {"enemy_strategy", enemy(R"({"level": -2})"), "levels[1].level is -2, outside 1 to 120 (line 2, column 13)"},
        {"enemy_strategy",
         enemy(R"({"level": 2, "mode": "Dual", "soldiers": [3, -1], "skills": [0], "reinforcements": [0]})"),
         "levels[1].soldiers[1] is -1, outside 0 to 1000"},
        {"level_mode", R"({"level_mode": {"defense": [5, -10], "boss": [], "time": []}})",
         "level_mode.defense[1] is -10, outside 1 to 120"},
        {"level_mode", R"({"level_mode": {"defense": [5], "boss": [20], "time": [8.5]}})",
         "level_mode.time[0] is not a 32-bit integer"},
        {"iap_config", R"({"shops": [{"type": "gems", "elements": [{"package": "p", "amount": -50}]}]})",
         "shops[0].elements[0].amount is -50, outside 0 to 100000000"},
        {"entity_booster",
         R"({"boosters": [{"type": "MinerHarder", "elements": [], "name": "n", "description": "d", "price": -5}]})",
         "boosters[0].price is -5, outside 0 to 100000000"},
        {"entity_skills",
         R"({"entities": [{"type": "Sword", "skills": [{"name": "n", "description": "d", "price": 300, "max": -4}]}]})",
         "entities[0].skills[0].max is -4, outside 0 to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Held as a std::string so that the comparisons below compare characters, not pointers.
        const std::string key = c.key;
        const std::string error = ErrorOf([&] {
            if (key == "entity_creator") engine::CreatorConfig::Parse(ConfigDocument(key, c.text));
            if (key == "enemy_strategy") engine::EnemyConfig::Parse(ConfigDocument(key, c.text));
            if (key == "level_mode") engine::LevelModeConfig::Parse(ConfigDocument(key, c.text));
            if (key == "iap_config") IAPConfig::Parse(ConfigDocument(key, c.text));
            // This reader and the next take bare text with no document name beside it, yet their
            // errors must name the document like the others.
            if (key == "entity_booster") engine::BoosterConfig::Parse(c.text);
            if (key == "entity_skills") engine::SkillConfig::Parse(c.text);
        });
        // A key that matches none of the branches reads nothing and fails here, since ErrorOf then
        // returns read.
        EXPECT_THAT(error, HasSubstr("Configuration document \"" + key + "\": " + c.message));
    }
}

}  // namespace
}  // namespace game
