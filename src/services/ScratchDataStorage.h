#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "services/IDataStorage.h"

namespace game {

// Reads what `saved` holds and keeps every write to itself: a run over it sees the player's
// progress and settings but leaves them as they were (a battle of a level picked by hand).
class ScratchDataStorage final : public IDataStorage {
public:
    explicit ScratchDataStorage(std::unique_ptr<IDataStorage> saved);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    std::optional<platform::StoredValue> GetStored(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    // The value written to `key` when it is of kind T; null when none or another kind was.
    template <class T>
    const T* Written(std::string_view key, bool& shadowed) const;

    std::unique_ptr<IDataStorage> saved_;
    std::map<std::string, Value, std::less<>> written_;
};

}  // namespace game
