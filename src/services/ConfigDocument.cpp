#include "services/ConfigDocument.h"

#include <algorithm>

#include <fmt/core.h>
#include <rapidjson/error/en.h>

#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "platform/resources/TextPosition.h"

namespace game {

ConfigDocument::ConfigDocument(std::string key, std::string_view text) : key_(std::move(key)) {
    constexpr unsigned kStrict = rapidjson::kParseFullPrecisionFlag;
    constexpr unsigned kLenient = kStrict | rapidjson::kParseTrailingCommasFlag;
    if (key_ == ConfigKey::GeneralConfig) {
        document_.Parse<kLenient>(text.data(), text.size());
    } else {
        document_.Parse<kStrict>(text.data(), text.size());
    }
    if (document_.HasParseError()) {
        const platform::TextPosition at = platform::TextPosition::Of(text, document_.GetErrorOffset());
        throw ConfigError(fmt::format("Configuration document \"{}\" is not valid JSON at line {}, column {}: {}",
                                      key_, at.line, at.column,
                                      rapidjson::GetParseError_En(document_.GetParseError())));
    }
}

ConfigDocument ConfigDocument::Load(const ConfigManager& config, std::string_view key) {
    return ConfigDocument(std::string(key), config.GetString(key));
}

const rapidjson::Value& ConfigDocument::Member(std::string_view member) const {
    if (!document_.IsObject()) {
        throw ConfigError(fmt::format("Configuration document \"{}\" is not a JSON object, so it has no member \"{}\"",
                                      key_, member));
    }
    const auto it = document_.FindMember(
        rapidjson::Value(rapidjson::StringRef(member.data(), static_cast<rapidjson::SizeType>(member.size()))));
    if (it == document_.MemberEnd()) {
        throw ConfigError(fmt::format("Configuration document \"{}\" has no member \"{}\"", key_, member));
    }
    return it->value;
}

std::int32_t ConfigDocument::GetInt(std::string_view member) const {
    const rapidjson::Value& value = Member(member);
    if (!value.IsInt()) FailMember(member, "a 32-bit integer");
    return value.GetInt();
}

float ConfigDocument::GetFloat(std::string_view member) const {
    const rapidjson::Value& value = Member(member);
    if (!value.IsNumber()) FailMember(member, "a number");
    return static_cast<float>(value.GetDouble());
}

std::string ConfigDocument::GetString(std::string_view member) const {
    const rapidjson::Value& value = Member(member);
    if (!value.IsString()) FailMember(member, "a text");
    return std::string(value.GetString(), value.GetStringLength());
}

void ConfigDocument::FailMember(std::string_view member, std::string_view expected) const {
    throw ConfigError(
        fmt::format("Member \"{}\" of configuration document \"{}\" is not {}", member, key_, expected));
}

}  // namespace game
