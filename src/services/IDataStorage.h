#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Where the player's progress and settings are kept between runs. A key holding no value of
// the asked kind reads as the caller's default; a write replaces what the key held.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

}  // namespace game
