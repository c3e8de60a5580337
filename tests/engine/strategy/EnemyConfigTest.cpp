/*
 * Checks that EnemyConfig rejects malformed strategy documents with an error that names the exact
 * place, and that the shipped strategies fit the shipped level modes. The first test feeds small
 * hand-written documents through two helpers and searches the error text. The second loads the
 * default configuration and compares strategies and modes level by level.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/strategy/EnemyConfig.h"
#include "engine/strategy/LevelModeConfig.h"
#include "services/ConfigDefaults.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/NullConfigManager.h"
#include "platform/core/Engine.h"

namespace engine {
namespace {

// The key is handed over as the document's name, and that is how "enemy_strategy" gets into the
// error messages checked below.
EnemyConfig ParseStrategies(const std::string& text) {
    return EnemyConfig::Parse(game::ConfigDocument(std::string(game::ConfigKey::EnemyStratergy), text));
}

// Wraps one level record in a whole document. Non-empty overrides replace the complete member list
// and are not merged into it, so a case has to spell out its other members or it will fail on a
// missing one first.
std::string Level(const std::string& overrides) {
    std::string members = R"("level": 1, "mode": "Dual", "soldiers": [3, 2], "skills": [0], "reinforcements": [0],
                             "attack_time": 0, "attack_delay": 0.0)";
    return "{\"levels\": [{" + (overrides.empty() ? members : overrides) + "}]}";
}

TEST(EnemyConfig, BadStrategiesAreNamedByTheirPlace) {
    struct Case {
        std::string text;
        std::string named;
    };
    // Each text has a single fault, so just one message can be right. Places are written as a path
    // with indexes from 0: the text "2" in second position is levels[0].soldiers[1].
    const Case cases[] = {
        {R"({"level": []})", "has no member \"levels\""},
        {R"({"levels": {}})", "levels is not a JSON array"},
        {R"({"levels": [3]})", "levels[0] is not a JSON object"},
        {Level(R"("level": 1, "mode": "Dual", "skills": [0], "reinforcements": [0], "attack_time": 0,
                  "attack_delay": 0)"),
         "levels[0] has no member \"soldiers\""},
        {Level(R"("level": 1, "mode": "Dual", "soldiers": [3, "2"], "skills": [0], "reinforcements": [0],
                  "attack_time": 0, "attack_delay": 0)"),
         "levels[0].soldiers[1] is not a 32-bit integer"},
        {Level(R"("level": 1, "mode": "Dual", "soldiers": [3], "skills": [0], "reinforcements": [0],
                  "attack_time": 1.5, "attack_delay": 0)"),
         "levels[0].attack_time is not a 32-bit integer"},
        {Level(R"("level": 1, "mode": 2, "soldiers": [3], "skills": [0], "reinforcements": [0],
                  "attack_time": 1, "attack_delay": 0)"),
         "levels[0].mode is not a text"},
        {Level(R"("level": 1, "mode": "Dual", "soldiers": [3], "skills": [0], "reinforcements": [0],
                  "attack_time": 1, "attack_delay": "soon")"),
         "levels[0].attack_delay is not a number"},
    };
    for (const Case& c : cases) {
        try {
            ParseStrategies(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const game::ConfigError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("enemy_strategy"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message << "\nexpected: " << c.named;
        }
    }
    // The unmodified record has to parse. This shows that the errors above come from the changed
    // members and not from the helper's own text.
    EXPECT_EQ(ParseStrategies(Level("")).StrategyOf(1).Soldiers(), (std::vector<std::int32_t>{3, 2}));
}

// The documents the game ships with, read as the battle reads them.
TEST(EnemyConfig, TheShippedDocumentsCoverEveryLevel) {
    platform::Engine engine;
    game::NullConfigManager config;
    game::ConfigDefaults::Fill(config);
    const EnemyConfig strategies = EnemyConfig::Parse(game::ConfigDocument::Load(config, game::ConfigKey::EnemyStratergy));
    const LevelModeConfig modes = LevelModeConfig::Parse(game::ConfigDocument::Load(config, game::ConfigKey::LevelMode));
    // An assertion that stops the test, since the loop looks up a strategy for each number from 1
    // to 120.
    ASSERT_EQ(strategies.LevelEnenyStrategys().size(), 120u);
    for (std::int32_t level = 1; level <= 120; ++level) {
        const EnemyStrategy& strategy = strategies.StrategyOf(level);
        // The strategy stores its mode as text while the mode document yields an enum, so the two
        // are compared through ToString.
        EXPECT_EQ(strategy.Mode(), ToString(modes.GetLevelMode(level))) << "level " << level;
        // The skill records stop before MinerEnemy (kind index 7).
        EXPECT_LE(strategy.Skills().size(), 7u) << "level " << level;
        // Only defence levels are required to have a positive attack time. The helper record
        // above, a "Dual" level, uses 0.
        if (modes.GetLevelMode(level) == LevelMode::Defense) {
            EXPECT_GT(strategy.AttackTime(), 0) << "level " << level;
        }
    }
}

}  // namespace
}  // namespace engine
