#include "services/LocalDataStorage.h"

#include "platform/storage/Preferences.h"

namespace game {

using platform::Preferences;

std::int32_t LocalDataStorage::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Preferences::Shared().GetInt(key, defaultValue);
}

float LocalDataStorage::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences::Shared().GetFloat(key, defaultValue);
}

std::string LocalDataStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return Preferences::Shared().GetString(key, defaultValue);
}

std::optional<platform::StoredValue> LocalDataStorage::GetStored(std::string_view key) const {
    return Preferences::Shared().GetStored(key);
}

void LocalDataStorage::SetInt(std::string_view key, std::int32_t value) {
    Preferences::Shared().SetInt(key, value);
}

void LocalDataStorage::SetFloat(std::string_view key, float value) {
    Preferences::Shared().SetFloat(key, value);
}

void LocalDataStorage::SetString(std::string_view key, std::string_view value) {
    Preferences::Shared().SetString(key, value);
}

}  // namespace game
