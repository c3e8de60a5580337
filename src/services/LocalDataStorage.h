#pragma once

#include "services/IDataStorage.h"

namespace game {

// The device's preferences (platform::Preferences::Shared()); every write is durable when it returns.
class LocalDataStorage final : public IDataStorage {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    std::optional<platform::StoredValue> GetStored(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
};

}  // namespace game
