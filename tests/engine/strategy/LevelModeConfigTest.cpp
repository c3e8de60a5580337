/*
 * Checks how lists of level numbers in a JSON document decide the mode of a level, and how faulty
 * documents are reported. Both tests go through one helper that wraps the text in a named document
 * before parsing it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/strategy/LevelModeConfig.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"

namespace engine {
namespace {

LevelModeConfig ParseModes(const std::string& text) {
    return LevelModeConfig::Parse(game::ConfigDocument(std::string(game::ConfigKey::LevelMode), text));
}

TEST(LevelModeConfig, DefenseComesBeforeBossBeforeTimeAndTheRestAreDuals) {
    // The lists overlap on purpose: 20 is in defense and boss, 8 in boss and time, so the order of
    // precedence decides.
    const LevelModeConfig modes =
        ParseModes(R"({"level_mode": {"defense": [5, 20], "boss": [20, 30, 8], "time": [8, 9]}})");
    struct Case {
        std::int32_t level;
        LevelMode mode;
    };
    // Level 20 gives Defense and 8 gives Boss; 1 and 0 are in no list and fall back to Dual.
    for (const Case c : {Case{5, LevelMode::Defense}, Case{20, LevelMode::Defense}, Case{30, LevelMode::Boss},
                         Case{8, LevelMode::Boss}, Case{9, LevelMode::Time}, Case{1, LevelMode::Dual},
                         Case{0, LevelMode::Dual}}) {
        EXPECT_EQ(modes.GetLevelMode(c.level), c.mode) << "level " << c.level;
    }
}

TEST(LevelModeConfig, BadDocumentsAreNamedByTheirPlace) {
    struct Case {
        const char* text;
        const char* named;
    };
    // An empty list is accepted, but a missing one is an error, as the third case shows by leaving
    // out "time".
    for (const Case c : {Case{R"({"modes": {}})", "has no member \"level_mode\""},
                         Case{R"({"level_mode": []})", "level_mode is not a JSON object"},
                         Case{R"({"level_mode": {"defense": [], "boss": []}})", "level_mode has no member \"time\""},
                         Case{R"({"level_mode": {"defense": [], "boss": [2.5], "time": []}})",
                              "level_mode.boss[0] is not a 32-bit integer"}}) {
        try {
            ParseModes(c.text);
            // Unlike FAIL, this lets the loop go on to the remaining cases.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const game::ConfigError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("level_mode"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message << "\nexpected: " << c.named;
        }
    }
}

}  // namespace
}  // namespace engine
