#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace game {

class ConfigManager;

// One configuration document parsed from its text. Every error names the document and,
// for a member, the member; a syntax error also gives its line and column.
class ConfigDocument final {
public:
    // Throws ConfigError when `text` is not valid JSON. Only "general_config" may have a
    // trailing comma before a closing brace, because its built-in text has one.
    ConfigDocument(std::string key, std::string_view text);

    // Parses the document stored under `key`; throws ConfigError when none is stored.
    static ConfigDocument Load(const ConfigManager& config, std::string_view key);

    const std::string& key() const { return key_; }
    const rapidjson::Value& root() const { return document_; }

    // A member of the root object; throws ConfigError when the root is not an object or has
    // no such member.
    const rapidjson::Value& Member(std::string_view member) const;
    std::int32_t GetInt(std::string_view member) const;
    float GetFloat(std::string_view member) const;
    std::string GetString(std::string_view member) const;

private:
    [[noreturn]] void FailMember(std::string_view member, std::string_view expected) const;

    std::string key_;
    rapidjson::Document document_;
};

}  // namespace game
