#include "services/RateConfig.h"

#include <algorithm>
#include <string_view>

#include "services/ConfigDocument.h"
#include "services/ConfigKey.h"

namespace game {
namespace {

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {"https://", "http://"}) {
        if (url.starts_with(scheme)) rest = url.substr(scheme.size());
    }
    const auto printable = [](char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F; };
    return !rest.empty() && rest.front() != '/' && std::all_of(url.begin(), url.end(), printable);
}

bool IsMailbox(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_' || c == '+' || c == '@';
    };
    return std::all_of(address.begin(), address.end(), allowed);
}

}  // namespace

RateConfig RateConfig::Parse(const ConfigDocument& document) {
    const platform::JsonValue root = document.Root();
    RateConfig config;
    const platform::JsonValue store = root.Member("store_url");
    config.storeUrl_ = store.AsString();
    if (!IsWebAddress(config.storeUrl_)) store.Fail("is not an http or https web address");
    const platform::JsonValue feedback = root.Member("feedback_address");
    config.feedbackAddress_ = feedback.AsString();
    if (!IsMailbox(config.feedbackAddress_)) feedback.Fail("is not a single mail address (name@host)");
    return config;
}

RateConfig RateConfig::Load(const ConfigManager& config) {
    return Parse(ConfigDocument::Load(config, ConfigKey::RateConfig));
}

}  // namespace game
