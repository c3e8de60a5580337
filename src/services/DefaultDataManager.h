/*
 * Declares the data manager that stands between the services and a storage object, which it owns
 * alone.
 */
#pragma once

#include <memory>

#include "services/DataManager.h"
#include "services/IDataStorage.h"

namespace game {

// Passes every read and write straight to its storage; it keeps no cache of its own.
class DefaultDataManager final : public DataManager {
public:
    // Takes over the storage and throws std::invalid_argument when it is null.
    explicit DefaultDataManager(std::unique_ptr<IDataStorage> storage);

    // Has no work to do and returns a task already completed with true.
    platform::Task<bool> Initialize() override;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    std::optional<platform::StoredValue> GetStored(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

private:
    // Set by the constructor, which rejects null; the accessors rely on that.
    std::unique_ptr<IDataStorage> storage_;
};

}  // namespace game
