#include "services/NullConfigManager.h"

#include <charconv>
#include <system_error>

#include <fmt/core.h>

#include "services/ConfigError.h"

namespace game {

namespace {

// Parses the whole of `text` as a T; anything left over or out of range is an error.
template <class T>
T ParseNumber(std::string_view key, const std::string& text, const char* kind) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) {
        throw ConfigError(fmt::format("Configuration value \"{}\" is not {}: \"{}\"", key, kind, text));
    }
    return value;
}

}  // namespace

NullConfigManager::NullConfigManager() = default;

platform::Task<bool> NullConfigManager::Initialize() { return platform::Task<bool>::FromResult(true); }

std::chrono::system_clock::time_point NullConfigManager::Timestamp() const {
    return std::chrono::system_clock::now();
}

void NullConfigManager::SetDefaultInt(std::string_view key, std::int32_t value) {
    SetDefaultString(key, fmt::format("{}", value));
}

void NullConfigManager::SetDefaultFloat(std::string_view key, float value) {
    // fmt writes the shortest text that reads back as exactly this float.
    SetDefaultString(key, fmt::format("{}", value));
}

void NullConfigManager::SetDefaultString(std::string_view key, std::string_view value) {
    if (auto it = defaultValues_.find(key); it != defaultValues_.end()) {
        it->second = value;
    } else {
        defaultValues_.emplace(std::string(key), std::string(value));
    }
}

const std::string& NullConfigManager::Stored(std::string_view key) const {
    const auto it = defaultValues_.find(key);
    if (it == defaultValues_.end()) {
        throw ConfigError(fmt::format("No configuration value is stored under \"{}\"", key));
    }
    return it->second;
}

std::int32_t NullConfigManager::GetInt(std::string_view key) const {
    return ParseNumber<std::int32_t>(key, Stored(key), "a 32-bit integer");
}

float NullConfigManager::GetFloat(std::string_view key) const {
    return ParseNumber<float>(key, Stored(key), "a number");
}

std::string NullConfigManager::GetString(std::string_view key) const { return Stored(key); }

}  // namespace game
