#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/IService.h"
#include "services/RegisterService.h"

namespace game {

// The configuration documents by key (ConfigKey), each held as text; readers parse what they
// get every time they need it. Getting a key that was never stored throws ConfigError.
class ConfigManager : public IService {
public:
    static constexpr RegisterService Registration{"ConfigManager"};

    virtual std::chrono::system_clock::time_point Timestamp() const = 0;

    // Each replaces any value stored earlier under the key.
    virtual void SetDefaultInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetDefaultFloat(std::string_view key, float value) = 0;
    virtual void SetDefaultString(std::string_view key, std::string_view value) = 0;

    // Throw ConfigError when nothing is stored under the key or its text is not a number.
    virtual std::int32_t GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace game
