/*
 * Tests for the path a configuration text takes from its source to a typed value. Built-in texts
 * and JSON files are stored in a config manager by ConfigDefaults::Fill, read back by key and
 * parsed by ConfigDocument, whose getters yield numbers or a ConfigError. The early tests take
 * these stages one at a time; the later ones run Fill against a temporary resource folder and then
 * against the real documents. Wherever Fill reads files, the resource root or the engine has to be
 * in place first.
 */
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/ConfigDefaults.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/NullConfigManager.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Lines joined the way the built-in texts are laid out: CR LF between lines, members
// indented by 20 spaces, the closing brace by 16.
std::string Layout(const std::vector<std::string>& members) {
    std::string text = "{";
    // The line break goes in front of each member and no comma is added, so the callers write the
    // commas themselves and a trailing one stays visible in the comparison.
    for (const auto& member : members) text += "\r\n" + std::string(20, ' ') + member;
    return text + "\r\n" + std::string(16, ' ') + "}";
}

TEST(ConfigDefaultsTest, BuiltInTextsAreExact) {
    // The last member ends in a comma, which strict JSON forbids. Removing it from either side
    // breaks this byte-for-byte comparison.
    EXPECT_EQ(ConfigDefaults::GeneralConfig, Layout({
                                                 R"("begin_coins" : 5000,)",
                                                 R"("begin_gems" : 0,)",
                                                 R"("play_cost": 100,)",
                                                 R"("win_rewarded": 1000,)",
                                                 R"("win_bonus_min_10": 200,)",
                                                 R"("win_bonus_min_5": 400,)",
                                             }));
    EXPECT_EQ(ConfigDefaults::EnemyControl, Layout({
                                                R"("stronger_for_attack" : 0.3,)",
                                                R"("weaker_for_retreat" : 0.5,)",
                                                R"("weaker_for_defense" : 0.5,)",
                                                R"("statue_weaker_for_defense" : 0.3)",
                                            }));
}

TEST(ConfigDefaultsTest, BuiltInDocumentsParseToTheirNumbers) {
    // The name decides how strictly the text is parsed: a comma after the last member is accepted
    // under "general_config", while the error table below expects the same thing to fail under
    // "entity_creator".
    const ConfigDocument general(std::string(ConfigKey::GeneralConfig), ConfigDefaults::GeneralConfig);
    const std::pair<const char*, int> integers[] = {{"begin_coins", 5000}, {"begin_gems", 0},
                                                    {"play_cost", 100},    {"win_rewarded", 1000},
                                                    {"win_bonus_min_10", 200}, {"win_bonus_min_5", 400}};
    // Six members for six lines: the trailing comma must not count as a seventh.
    EXPECT_EQ(general.root().MemberCount(), 6u);
    for (const auto& [member, value] : integers) EXPECT_EQ(general.GetInt(member, 0, 1000000), value) << member;

    const ConfigDocument enemy(std::string(ConfigKey::EnemyControl), ConfigDefaults::EnemyControl);
    // Exact equality is intended. The text 0.3 has to become the float nearest to it, which is
    // what the literal 0.3f is, so no tolerance is needed.
    EXPECT_EQ(enemy.GetFloat("stronger_for_attack", 0.0f, 1.0f), 0.3f);
    EXPECT_EQ(enemy.GetFloat("weaker_for_retreat", 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(enemy.GetFloat("weaker_for_defense", 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(enemy.GetFloat("statue_weaker_for_defense", 0.0f, 1.0f), 0.3f);

    // Strictly parsed like every document but "general_config": it must not need leniency.
    const ConfigDocument ads(std::string(ConfigKey::AdsConfig), ConfigDefaults::AdsConfig);
    // Two switches and eight ids make up the ten, so a member added to the text fails here until
    // the test covers it.
    EXPECT_EQ(ads.root().MemberCount(), 10u);
    EXPECT_EQ(ads.GetInt("interstitial_on", 0, 1000000), 1);
    EXPECT_EQ(ads.GetInt("banner_on", 0, 1000000), 1);
    // The ids are only required to be non-empty, so their values can change without touching this
    // test.
    for (const char* id : {"app_id_android", "app_id_ios", "video_id_android", "video_id_ios",
                           "interstitial_id_android", "interstitial_id_ios", "rectangle_banner_id_android",
                           "rectangle_banner_id_ios"}) {
        EXPECT_FALSE(ads.GetString(id).empty()) << id;
    }
    EXPECT_TRUE(ConfigDefaults::AdsConfig.find("\r\n                }") != std::string_view::npos);
}

TEST(ConfigDocumentTest, ErrorsNameTheDocumentAndWhatIsWrong) {
    struct Case {
        const char* name;
        std::string key;
        std::string text;
        const char* member;  // nullptr: parsing itself must fail
        std::vector<std::string> mentions;
    };
    // Positions count from 1. In {"play_cost": "100"} the brace is column 1, the name with its
    // quotes fills 2 to 12, the colon is 13 and the space 14, so the wrong value starts at column
    // 15. The number 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0 and
    // look like a valid price, hence the demand for an error.
    const std::vector<Case> cases = {
        {"syntax error", "level_mode", "{\n  \"modes\": [1, 2\n}", nullptr, {"\"level_mode\"", "line 3"}},
        {"trailing comma outside general_config", "entity_creator", "{\r\n  \"a\": 1,\r\n}", nullptr,
         {"\"entity_creator\"", "line 3"}},
        {"empty text", "iap_config", "", nullptr, {"\"iap_config\"", "line 1"}},
        {"missing member", "general_config", "{\"begin_coins\": 5000,}", "play_cost",
         {"\"general_config\"", "no member \"play_cost\""}},
        {"not an integer", "general_config", "{\"play_cost\": \"100\"}", "play_cost",
         {"\"general_config\": play_cost is not a 32-bit integer (line 1, column 15)"}},
        {"too large for 32 bits", "general_config", "{\"play_cost\": 4294967296}", "play_cost",
         {"play_cost is not a 32-bit integer"}},
        {"root is not an object", "enemy_strategy", "[1, 2]", "play_cost",
         {"\"enemy_strategy\"", "not a JSON object"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the constructor and the getter sit inside the try, so a case with a member passes
        // whichever of them throws, as long as the message has the expected parts. An exception of
        // another type is not caught here and fails the test.
        try {
            const ConfigDocument document(c.key, c.text);
            // Getting this far without a member to read means that broken text was accepted.
            if (!c.member) {
                ADD_FAILURE() << "parsed";
                continue;
            }
            document.GetInt(c.member, 0, 1000000);
            ADD_FAILURE() << "read the member";
        } catch (const ConfigError& e) {
            for (const auto& mention : c.mentions) EXPECT_THAT(e.what(), HasSubstr(mention));
        }
    }
}

TEST(NullConfigManagerTest, StoresTextAndNumbersAndReplacesEarlierValues) {
    NullConfigManager config;
    config.SetDefaultString(ConfigKey::LevelMode, "{\"first\":1}");
    config.SetDefaultString(ConfigKey::LevelMode, "{\"second\":2}");
    EXPECT_EQ(config.GetString(ConfigKey::LevelMode), "{\"second\":2}");

    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an
    // int, so the plain literal with a minus sign would have a wider type.
    config.SetDefaultInt("count", -2147483647 - 1);
    EXPECT_EQ(config.GetString("count"), "-2147483648");
    EXPECT_EQ(config.GetInt("count"), -2147483647 - 1);

    // These values strain the trip through text: fractions without an exact binary form, a tiny
    // exponent, the largest finite float, the smallest denormal and negative zero. Writing too few
    // digits would bring back a neighbouring float.
    for (float value : {0.1f, 0.3f, -2.5e-7f, 3.4028235e38f, std::numeric_limits<float>::denorm_min(), -0.0f}) {
        config.SetDefaultFloat("ratio", value);
        const float back = config.GetFloat("ratio");
        EXPECT_EQ(back, value) << config.GetString("ratio");
        // Negative zero compares equal to zero, so only the sign bit shows whether the minus
        // survived.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }

    const auto before = std::chrono::system_clock::now();
    EXPECT_GE(config.Timestamp(), before);
}

TEST(NullConfigManagerTest, ReadingWhatIsNotStoredOrNotANumberFails) {
    NullConfigManager config;
    EXPECT_THAT([&] { config.GetString("general_config"); },
                ::testing::ThrowsMessage<ConfigError>(HasSubstr("\"general_config\"")));
    EXPECT_THROW(config.GetInt("general_config"), ConfigError);
    EXPECT_THROW(config.GetFloat("general_config"), ConfigError);

    // The whole text must be a number that fits. A parser in the style of std::stoi would take 12
    // from "12abc" and skip the blank in " 12"; 2147483648 is one above the largest 32-bit
    // integer.
    for (const char* text : {"", "12abc", " 12", "1.5", "2147483648", "{}"}) {
        config.SetDefaultString("value", text);
        EXPECT_THAT([&] { config.GetInt("value"); },
                    ::testing::ThrowsMessage<ConfigError>(AllOf(HasSubstr("\"value\""), HasSubstr("integer"))))
            << '"' << text << '"';
    }
    config.SetDefaultString("value", "0.5x");
    EXPECT_THROW(config.GetFloat("value"), ConfigError);
}

TEST(NullConfigManagerTest, InitializeFinishesAtOnceWithTrue) {
    NullConfigManager config;
    auto task = config.Initialize();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

// Remembers the order in which documents are stored.
class RecordingConfig final : public ConfigManager {
public:
    platform::Task<bool> Initialize() override { return inner.Initialize(); }
    std::chrono::system_clock::time_point Timestamp() const override { return inner.Timestamp(); }
    void SetDefaultInt(std::string_view key, std::int32_t value) override { inner.SetDefaultInt(key, value); }
    void SetDefaultFloat(std::string_view key, float value) override { inner.SetDefaultFloat(key, value); }
    void SetDefaultString(std::string_view key, std::string_view value) override {
        // The key is copied into a string of its own, since a view could outlive the text it
        // points to. It is noted before the store is forwarded, and only string stores are noted,
        // so numbers set through this class leave no trace in the order.
        order.emplace_back(key);
        inner.SetDefaultString(key, value);
    }
    std::int32_t GetInt(std::string_view key) const override { return inner.GetInt(key); }
    float GetFloat(std::string_view key) const override { return inner.GetFloat(key); }
    std::string GetString(std::string_view key) const override { return inner.GetString(key); }

    std::vector<std::string> order;
    NullConfigManager inner;
};

// Gives each test a temporary resource root with one small file per resource document. Each file
// contains its own key, so a text stored under the wrong key shows up.
class ConfigFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "Configs");
        for (std::string_view key : ConfigKey::ResourceDocuments) {
            // The stream is a temporary, so the file is flushed and closed at the end of the
            // statement, before anything reads it. Binary mode keeps the CR LF as written on all
            // platforms.
            std::ofstream(root_ / "Configs" / (std::string(key) + ".json"), std::ios::binary)
                << "{\"document\": \"" << key << "\"}\r\n";
        }
        resources_.SetRoot(root_);
    }
    // Must stay declared before root_, which is bound to the path inside this object.
    testsupport::TempFolder folder_{"wonderwar-assets"};
    const std::filesystem::path& root_ = folder_.path();
    platform::Resources resources_;
};

TEST_F(ConfigFillTest, StoresTheBuiltInTextsThenTheResourcesInOrder) {
    RecordingConfig config;
    ConfigDefaults::Fill(config, resources_);
    // The match is exact in length as well as order: three built-in texts, then seven resources,
    // each stored once.
    EXPECT_THAT(config.order, ElementsAre("general_config", "ads_config", "enemy_control", "entity_creator",
                                          "entity_skills", "entity_booster", "enemy_strategy", "level_mode",
                                          "iap_config", "rate_config"));
    EXPECT_EQ(config.GetString(ConfigKey::GeneralConfig), ConfigDefaults::GeneralConfig);
    EXPECT_EQ(config.GetString(ConfigKey::AdsConfig), ConfigDefaults::AdsConfig);
    EXPECT_EQ(config.GetString(ConfigKey::EnemyControl), ConfigDefaults::EnemyControl);
    for (std::string_view key : ConfigKey::ResourceDocuments) {
        EXPECT_EQ(config.GetString(key), "{\"document\": \"" + std::string(key) + "\"}\r\n");
    }
}

TEST_F(ConfigFillTest, AMissingResourceFailsNamingItsPath) {
    // With the eighth document gone, the seven before it are still stored. The checks below rely
    // on that: enemy_strategy is the last key noted and iap_config, which follows level_mode, is
    // never reached.
    std::filesystem::remove(root_ / "Configs" / "level_mode.json");
    RecordingConfig config;
    EXPECT_THAT([&] { ConfigDefaults::Fill(config, resources_); },
                ::testing::ThrowsMessage<platform::ResourceError>(HasSubstr("Configs/level_mode")));
    EXPECT_EQ(config.order.back(), "enemy_strategy");
    EXPECT_THROW(config.GetString(ConfigKey::IapConfig), ConfigError);
}

// The documents shipped with the game load through the engine's resources and are valid JSON.
TEST(ConfigShippedDocumentsTest, LoadAndParse) {
    // Not used by name, but it must exist before Fill is called without a resources argument.
    platform::Engine engine;
    NullConfigManager config;
    ConfigDefaults::Fill(config);
    for (std::string_view key : ConfigKey::ResourceDocuments) {
        SCOPED_TRACE(std::string(key));
        // Text that does not parse throws here, and the trace above names the document at fault.
        const ConfigDocument document = ConfigDocument::Load(config, key);
        EXPECT_TRUE(document.root().IsObject() || document.root().IsArray());
    }
    // This goes through Load too, so the trailing comma in the built-in text has to be tolerated
    // on that route as well.
    EXPECT_EQ(ConfigDocument::Load(config, ConfigKey::GeneralConfig).GetInt("play_cost", 0, 1000000), 100);
}

}  // namespace
}  // namespace game
