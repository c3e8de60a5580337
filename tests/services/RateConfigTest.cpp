/*
 * Checks how the two rating settings, a store web address and a feedback mail address, are read
 * from JSON text. Small helpers build that text and wrap it as the rate_config document before
 * parsing, while one test goes through a config manager filled with the shipped defaults. Usable
 * values have to come back unchanged, and unusable ones have to raise a ConfigError whose message
 * says which member was refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "services/ConfigDefaults.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/NullConfigManager.h"
#include "services/RateConfig.h"

namespace game {
namespace {

using ::testing::HasSubstr;

RateConfig Parse(const std::string& text) { return RateConfig::Parse(ConfigDocument(std::string(ConfigKey::RateConfig), text)); }

std::string Document(const std::string& url, const std::string& address) {
    // Both values go in unescaped, so a quote or backslash in an argument would alter the JSON
    // itself instead of testing the setting.
    return R"({"store_url": ")" + url + R"(", "feedback_address": ")" + address + R"("})";
}

TEST(RateConfigTest, TheShippedSettingsAreAWebPageAndAMailbox) {
    platform::Engine engine;
    NullConfigManager config;
    ConfigDefaults::Fill(config);
    const RateConfig rate = RateConfig::Load(config);
    EXPECT_EQ(rate.StoreUrl(), "https://example.com/wonderwar");
    EXPECT_EQ(rate.FeedbackAddress(), "feedback@example.com");
}

TEST(RateConfigTest, AcceptsPlainWebAddressesAndMailboxes) {
    // The first element alone spells out std::pair; the second takes its type from it, which makes
    // url and address C strings here.
    for (const auto& [url, address] : {std::pair{"http://games.example/page?id=7&x=1", "a.b-c_d+e@mail.example"},
                                       {"https://example.com", "x@y"}}) {
        const RateConfig rate = Parse(Document(url, address));
        EXPECT_EQ(rate.StoreUrl(), url);
        EXPECT_EQ(rate.FeedbackAddress(), address);
    }
}

TEST(RateConfigTest, AnUnusableSettingIsAnErrorNamingTheDocumentAndTheMember) {
    const struct {
        std::string text;
        std::vector<std::string> mentions;
    } cases[] = {
        {R"({"feedback_address": "a@b"})", {"\"rate_config\"", "no member \"store_url\""}},
        {R"({"store_url": "https://example.com"})", {"no member \"feedback_address\""}},
        {R"({"store_url": 7, "feedback_address": "a@b"})", {"store_url is not a text", "line 1"}},
        {Document("ftp://example.com", "a@b"), {"store_url is not an http or https web address"}},
        {Document("https://", "a@b"), {"store_url is not an http or https web address"}},
        {Document("https:///path", "a@b"), {"store_url"}},
        {Document("https://example.com/a page", "a@b"), {"store_url"}},
        {Document("-https://example.com", "a@b"), {"store_url"}},
        {Document("https://example.com", ""), {"feedback_address is not a single mail address"}},
        {Document("https://example.com", "nobody"), {"feedback_address"}},
        {Document("https://example.com", "@example.com"), {"feedback_address"}},
        {Document("https://example.com", "a@b@c"), {"feedback_address"}},
        // Anything that would end the address part of the mail link early or add to it.
        {Document("https://example.com", "a@b?cc=c@d"), {"feedback_address"}},
        {Document("https://example.com", "a@b&body=x"), {"feedback_address"}},
        {Document("https://example.com", "a b@c"), {"feedback_address"}},
        {Document("https://example.com", "a%40@c"), {"feedback_address"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Parse(c.text);
            // This failure does not end the test, so the remaining rows still run. An exception of
            // another type is not caught below and would end it.
            ADD_FAILURE() << "accepted";
        } catch (const ConfigError& e) {
            for (const auto& mention : c.mentions) EXPECT_THAT(e.what(), HasSubstr(mention));
        }
    }
}

}  // namespace
}  // namespace game
