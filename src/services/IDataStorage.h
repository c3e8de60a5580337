#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/StoredValue.h"

namespace game {

// Where the player's progress and settings are kept between runs. A key holding no value of
// the asked kind reads as the caller's default; a write replaces what the key held.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    // What the key holds whatever its kind; nothing when it is absent. A reader that finds no
    // value of the kind it expects tells a missing key from one holding another kind with this.
    virtual std::optional<platform::StoredValue> GetStored(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

}  // namespace game
