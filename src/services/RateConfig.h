#pragma once

#include <string>

namespace game {

class ConfigDocument;
class ConfigManager;

// Where the rating form sends the player: the game's store page and the address that takes
// the players' suggestions, read from the "rate_config" document
// {"store_url": "https://...", "feedback_address": "name@host"}.
class RateConfig final {
public:
    // Throws ConfigError naming the member when one is missing or unusable: the store page must
    // be an http or https address without spaces or control characters, and the feedback
    // address one mailbox (letters, digits and ".-_+" around a single '@'), so that nothing in
    // it can change the mail link it is written into.
    static RateConfig Parse(const ConfigDocument& document);
    // The document stored under ConfigKey::RateConfig; throws ConfigError when none is stored.
    static RateConfig Load(const ConfigManager& config);

    const std::string& StoreUrl() const { return storeUrl_; }
    const std::string& FeedbackAddress() const { return feedbackAddress_; }

private:
    std::string storeUrl_;
    std::string feedbackAddress_;
};

}  // namespace game
