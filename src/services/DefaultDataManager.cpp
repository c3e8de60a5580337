/*
 * Forwards typed reads and writes by key to the one storage object it owns. The getters pass the
 * caller's default along, so the storage decides when it applies. Nothing is loaded ahead, so
 * Initialize returns a finished task and the accessors do not depend on it.
 */
#include "services/DefaultDataManager.h"

#include <stdexcept>

namespace game {

DefaultDataManager::DefaultDataManager(std::unique_ptr<IDataStorage> storage) : storage_(std::move(storage)) {
    // The accessors dereference storage_ unchecked, so null is refused here. The member is tested
    // because the parameter has already been moved from.
    if (!storage_) throw std::invalid_argument("DefaultDataManager needs a storage");
}

platform::Task<bool> DefaultDataManager::Initialize() { return platform::Task<bool>::FromResult(true); }

std::int32_t DefaultDataManager::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return storage_->GetInt(key, defaultValue);
}

float DefaultDataManager::GetFloat(std::string_view key, float defaultValue) const {
    return storage_->GetFloat(key, defaultValue);
}

std::string DefaultDataManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return storage_->GetString(key, defaultValue);
}

std::optional<platform::StoredValue> DefaultDataManager::GetStored(std::string_view key) const {
    return storage_->GetStored(key);
}

void DefaultDataManager::SetInt(std::string_view key, std::int32_t value) { storage_->SetInt(key, value); }

void DefaultDataManager::SetFloat(std::string_view key, float value) { storage_->SetFloat(key, value); }

void DefaultDataManager::SetString(std::string_view key, std::string_view value) { storage_->SetString(key, value); }

}  // namespace game
