#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "platform/json/JsonDocument.h"
#include "platform/json/JsonValue.h"

namespace game {

class ConfigManager;

// One configuration document parsed from its text. Every error is a ConfigError naming the
// document and, for a member, the member, its line and column and, for a number, its range.
class ConfigDocument final {
public:
    // Throws ConfigError when `text` is not valid JSON. Only "general_config" may have a
    // trailing comma before a closing brace, because its built-in text has one.
    ConfigDocument(std::string key, std::string_view text);

    // Parses the document stored under `key`; throws ConfigError when none is stored.
    static ConfigDocument Load(const ConfigManager& config, std::string_view key);

    const std::string& key() const { return key_; }
    const rapidjson::Value& root() const { return document_.root(); }
    // The root, for reading members by path. The document must stay where it is while it is read.
    platform::JsonValue Root() const { return document_.Root(); }

    // Members of the root object; each throws ConfigError when the root is not an object, has no
    // such member or the member is of another kind or outside the range.
    std::int32_t GetInt(std::string_view member, std::int32_t min, std::int32_t max) const;
    float GetFloat(std::string_view member, float min, float max) const;
    std::string GetString(std::string_view member) const;

private:
    std::string key_;
    platform::JsonDocument document_;
};

}  // namespace game
