#pragma once

#include <functional>
#include <map>
#include <string>

#include "services/ConfigManager.h"

namespace game {

// A configuration with no remote source: it serves exactly the defaults stored into it.
class NullConfigManager final : public ConfigManager {
public:
    NullConfigManager();

    platform::Task<bool> Initialize() override;
    std::chrono::system_clock::time_point Timestamp() const override;

    void SetDefaultInt(std::string_view key, std::int32_t value) override;
    void SetDefaultFloat(std::string_view key, float value) override;
    void SetDefaultString(std::string_view key, std::string_view value) override;

    std::int32_t GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;

private:
    const std::string& Stored(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> defaultValues_;
};

}  // namespace game
