/*
 * Autopilot plans are read from a JSON resource and checked against the tuned values, against
 * documents with one fault each, and against a document that is absent or cut short. For a fault,
 * the shipped text is parsed, altered by the case's function and written to a temporary folder
 * that becomes the resource root, so LoadPlan reads the altered copy. The wording of the errors is
 * checked as well: each case expects the message to hold the file's path and the dotted name of
 * the field.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "game/battle/PlayerBot.h"
#include "services/ConfigError.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using Autopilot = PlayerBot::Autopilot;

TEST(PlayerBotPlanTest, TheShippedDocumentHoldsTheTunedPlans) {
    platform::Engine engine;
    PlayerBot::Plan balanced;
    balanced.miners = 5;
    balanced.mix = {3, 2, 2, 1, 1};
    balanced.attackArmy = 8;
    balanced.attackRatio = 1.5f;
    balanced.fullArmyRatio = 0.7f;
    balanced.holdRatio = 0.9f;
    balanced.retreatRatio = 0.5f;
    balanced.maxQueue = 3;
    balanced.lastCallTime = 300.0;
    // The plan is compared as a whole, so retuning the shipped document means changing the numbers
    // above with it.
    EXPECT_EQ(PlayerBot::LoadPlan(Autopilot::Balanced, engine.resources()), balanced);
    // The idle entry loads as a default plan. It carries no numbers, and a case below shows that
    // adding one is refused.
    EXPECT_EQ(PlayerBot::LoadPlan(Autopilot::Idle, engine.resources()), PlayerBot::Plan{});
}

// The shipped document with one fault, and what the error must name besides the document.
struct BrokenCase {
    // Also becomes the suffix of the generated test's name, so gtest needs it to be unique and
    // made of letters, digits or underscores.
    const char* name;
    // The plan to load, which has to be the one that damage alters.
    Autopilot autopilot;
    std::function<void(rapidjson::Document&)> damage;
    // Matched as a part of the message, so it may stop short of the full sentence, as
    // "rush.mix.Sword is -2" does.
    std::string named;
};

// gtest finds this by argument-dependent lookup and prints the case's name rather than the bytes
// of the struct, so it must stay in the namespace of BrokenCase.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class PlayerBotBrokenPlanTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    // The shipped text, read before the resources are pointed at the fixture folder.
    fs::path WriteDamaged() {
        rapidjson::Document document;
        const std::string text = engine.resources().LoadText(PlayerBot::PlansPath);
        document.Parse(text.data(), text.size());
        // The starting text has to be sound, or the case's own fault would not be the only one.
        EXPECT_FALSE(document.HasParseError());
        GetParam().damage(document);
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        // Mirrors the resource name "Autopilot/plans" with its extension, which is where the
        // loader looks once the root has moved.
        const fs::path file = folder.path() / "Autopilot" / "plans.json";
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything reads it.
        std::ofstream(file, std::ios::binary) << buffer.GetString();
        engine.resources().SetRoot(folder.path());
        return file;
    }

    // Declared before the engine, so the folder outlives the engine that reads from it.
    testsupport::TempFolder folder{"wonderwar-plans"};
    platform::Engine engine;
};

TEST_P(PlayerBotBrokenPlanTest, NamesTheDocumentAndTheField) {
    const fs::path file = WriteDamaged();
    try {
        PlayerBot::LoadPlan(GetParam().autopilot, engine.resources());
        // Reached only when nothing was thrown. An exception of another type is not caught here,
        // and gtest reports it as a failure.
        FAIL() << "a damaged plan was read";
    } catch (const ConfigError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    }
}

// Returns a reference into the document, so a case edits the tree itself and not a copy. The
// member must exist, as RapidJSON asserts on a missing one.
rapidjson::Value& Balanced(rapidjson::Document& d) { return d["balanced"]; }

INSTANTIATE_TEST_SUITE_P(
    Faults, PlayerBotBrokenPlanTest,
    ::testing::Values(
        BrokenCase{"MissingAutopilot", Autopilot::Turtle, [](rapidjson::Document& d) { d.RemoveMember("turtle"); },
                   "has no member \"turtle\""},
        BrokenCase{"MissingField", Autopilot::Balanced,
                   [](rapidjson::Document& d) { Balanced(d).RemoveMember("hold_ratio"); },
                   "balanced has no member \"hold_ratio\""},
        BrokenCase{"MissingKindInMix", Autopilot::Rush,
                   [](rapidjson::Document& d) { d["rush"]["mix"].RemoveMember("Giant"); },
                   "rush.mix has no member \"Giant\""},
        BrokenCase{"CountAsText", Autopilot::Balanced,
                   [](rapidjson::Document& d) { Balanced(d)["max_queue"].SetString("3"); },
                   "balanced.max_queue is not a 32-bit integer"},
        BrokenCase{"FractionalCount", Autopilot::Balanced,
                   [](rapidjson::Document& d) { Balanced(d)["mix"]["Wizard"].SetDouble(1.5); },
                   "balanced.mix.Wizard is not a 32-bit integer"},
        BrokenCase{"RatioAsText", Autopilot::Balanced,
                   [](rapidjson::Document& d) { Balanced(d)["attack_ratio"].SetString("high"); },
                   "balanced.attack_ratio is not a number"},
        BrokenCase{"TimeAsText", Autopilot::Turtle,
                   [](rapidjson::Document& d) { d["turtle"]["last_call_time"].SetString("7 minutes"); },
                   "turtle.last_call_time is not a number"},
        BrokenCase{"MixAsArray", Autopilot::Balanced,
                   [](rapidjson::Document& d) { Balanced(d)["mix"].SetArray(); }, "balanced.mix is not a JSON object"},
        BrokenCase{"NegativeMiners", Autopilot::Balanced,
                   [](rapidjson::Document& d) { Balanced(d)["miners"].SetInt(-1); },
                   "balanced.miners is -1, outside 0 to 1000"},
        BrokenCase{"NegativeMix", Autopilot::Rush, [](rapidjson::Document& d) { d["rush"]["mix"]["Sword"].SetInt(-2); },
                   "rush.mix.Sword is -2"},
        BrokenCase{"NegativeRatio", Autopilot::Balanced,
                   [](rapidjson::Document& d) { Balanced(d)["retreat_ratio"].SetDouble(-0.5); },
                   "balanced.retreat_ratio is -0.5"},
        BrokenCase{"MisspeltField", Autopilot::Balanced,
                   [](rapidjson::Document& d) {
                       // The new member's memory must come from the document that will hold it,
                       // hence the allocator argument.
                       Balanced(d).AddMember("atack_army", 8, d.GetAllocator());
                   },
                   "balanced has an unknown member \"atack_army\""},
        BrokenCase{"UnknownKindInMix", Autopilot::Balanced,
                   [](rapidjson::Document& d) { Balanced(d)["mix"].AddMember("Miner", 1, d.GetAllocator()); },
                   "balanced.mix has an unknown member \"Miner\""},
        BrokenCase{"IdleWithANumber", Autopilot::Idle,
                   [](rapidjson::Document& d) { d["idle"].AddMember("miners", 5, d.GetAllocator()); },
                   "idle has an unknown member \"miners\""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(PlayerBotPlanTest, AMissingOrMalformedDocumentIsReported) {
    testsupport::TempFolder folder{"wonderwar-plans"};
    platform::Engine engine;
    engine.resources().SetRoot(folder.path());
    try {
        PlayerBot::LoadPlan(Autopilot::Balanced, engine.resources());
        FAIL() << "a plan was read from nowhere";
    } catch (const platform::ResourceError& e) {
        // With no file to point at, the error names the resource, and its type is ResourceError
        // rather than ConfigError.
        EXPECT_NE(std::string(e.what()).find("\"Autopilot/plans\""), std::string::npos) << e.what();
    }

    fs::create_directories(folder.path() / "Autopilot");
    std::ofstream(folder.path() / "Autopilot" / "plans.json", std::ios::binary) << "{\n  \"idle\": {},\n  \"balanced\": {\n}";
    try {
        PlayerBot::LoadPlan(Autopilot::Balanced, engine.resources());
        FAIL() << "a plan was read from an unfinished document";
    } catch (const ConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("plans.json\" is not valid JSON at line 4, column 2"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace game
