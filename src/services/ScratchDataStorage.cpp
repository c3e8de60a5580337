#include "services/ScratchDataStorage.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

namespace game {

ScratchDataStorage::ScratchDataStorage(std::unique_ptr<IDataStorage> saved) : saved_(std::move(saved)) {
    if (!saved_) throw std::invalid_argument("ScratchDataStorage: no saved storage to read through to");
}

template <class T>
const T* ScratchDataStorage::Written(std::string_view key, bool& shadowed) const {
    const auto found = written_.find(key);
    shadowed = found != written_.end();
    return shadowed ? std::get_if<T>(&found->second) : nullptr;
}

// A key written here with another kind of value no longer holds one of the asked kind, as a
// real store that replaced it would answer.
std::int32_t ScratchDataStorage::GetInt(std::string_view key, std::int32_t defaultValue) const {
    bool shadowed = false;
    if (const auto* value = Written<std::int32_t>(key, shadowed)) return *value;
    return shadowed ? defaultValue : saved_->GetInt(key, defaultValue);
}

float ScratchDataStorage::GetFloat(std::string_view key, float defaultValue) const {
    bool shadowed = false;
    if (const auto* value = Written<float>(key, shadowed)) return *value;
    return shadowed ? defaultValue : saved_->GetFloat(key, defaultValue);
}

std::string ScratchDataStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    bool shadowed = false;
    if (const auto* value = Written<std::string>(key, shadowed)) return *value;
    return shadowed ? std::string(defaultValue) : saved_->GetString(key, defaultValue);
}

std::optional<platform::StoredValue> ScratchDataStorage::GetStored(std::string_view key) const {
    using Kind = platform::StoredValue::Kind;
    const auto found = written_.find(key);
    if (found == written_.end()) return saved_->GetStored(key);
    return std::visit(
        [](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return platform::StoredValue{Kind::Text, value};
            } else {
                return platform::StoredValue{std::is_same_v<T, float> ? Kind::Float : Kind::Integer,
                                             fmt::format("{}", value)};
            }
        },
        found->second);
}

void ScratchDataStorage::SetInt(std::string_view key, std::int32_t value) {
    written_.insert_or_assign(std::string(key), Value(value));
}

void ScratchDataStorage::SetFloat(std::string_view key, float value) {
    written_.insert_or_assign(std::string(key), Value(value));
}

void ScratchDataStorage::SetString(std::string_view key, std::string_view value) {
    written_.insert_or_assign(std::string(key), Value(std::string(value)));
}

}  // namespace game
