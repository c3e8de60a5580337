#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// A fixed two-way table between the members of an enumeration and their texts.
// Each enumeration keeps its own table so that no conversion relies on value arithmetic.
template <class E, std::size_t N>
class EnumTable final {
public:
    struct Entry {
        E value;
        std::string_view text;
    };

    constexpr EnumTable(std::string_view typeName, std::array<Entry, N> entries)
        : typeName_(typeName), entries_(entries) {}

    std::optional<std::string_view> TryText(E value) const {
        for (const Entry& e : entries_) {
            if (e.value == value) return e.text;
        }
        return std::nullopt;
    }

    // Throws std::invalid_argument naming the enumeration and the stray value.
    std::string_view Text(E value) const {
        if (auto text = TryText(value)) return *text;
        throw std::invalid_argument(
            fmt::format("{}: no member has the value {}", typeName_, static_cast<long long>(value)));
    }

    // Case-sensitive, as the configuration documents write them.
    std::optional<E> TryParse(std::string_view text) const {
        for (const Entry& e : entries_) {
            if (e.text == text) return e.value;
        }
        return std::nullopt;
    }

    // Throws std::invalid_argument naming the enumeration and the unknown text.
    E Parse(std::string_view text) const {
        if (auto value = TryParse(text)) return *value;
        throw std::invalid_argument(fmt::format("{}: unknown name \"{}\"", typeName_, text));
    }

    const std::array<Entry, N>& entries() const { return entries_; }

private:
    std::string_view typeName_;
    std::array<Entry, N> entries_;
};

}  // namespace engine
