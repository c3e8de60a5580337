/*
 * Parses one configuration text and reads its root members, turning failures into ConfigError
 * through the handler passed to JsonDocument. The getters hand the member name and range on to the
 * root value.
 */
#include "services/ConfigDocument.h"

#include <fmt/core.h>

#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"

namespace game {

namespace {

[[noreturn]] void ThrowConfigError(const std::string& message) { throw ConfigError(message); }

}  // namespace

// key_ is declared before document_ and so is initialised first; the later initialisers must use
// key_, since `key` has already been moved from.
ConfigDocument::ConfigDocument(std::string key, std::string_view text)
    : key_(std::move(key)),
      document_(fmt::format("Configuration document \"{}\"", key_), text,
                {.trailingCommas = key_ == ConfigKey::GeneralConfig, .fail = &ThrowConfigError}) {}

ConfigDocument ConfigDocument::Load(const ConfigManager& config, std::string_view key) {
    return ConfigDocument(std::string(key), config.GetString(key));
}

std::int32_t ConfigDocument::GetInt(std::string_view member, std::int32_t min, std::int32_t max) const {
    return Root().GetInt(member, min, max);
}

float ConfigDocument::GetFloat(std::string_view member, float min, float max) const {
    return Root().GetFloat(member, min, max);
}

std::string ConfigDocument::GetString(std::string_view member) const { return Root().GetString(member); }

}  // namespace game
