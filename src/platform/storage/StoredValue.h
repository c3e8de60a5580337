#pragma once

#include <string>
#include <string_view>

namespace platform {

// A preference's value whatever its kind, for a reader that found no value of the kind it asked
// for and must tell what the key holds instead (and keep a copy of it).
struct StoredValue final {
    enum class Kind { Integer, Float, Text, Blob };

    Kind kind = Kind::Text;
    // Text as it is, the bytes of a blob, a number as its decimal digits.
    std::string text;

    // The kind as a message says it: "an integer", "a float", "text", "a blob".
    static constexpr std::string_view Describe(Kind kind) {
        switch (kind) {
            case Kind::Integer: return "an integer";
            case Kind::Float: return "a float";
            case Kind::Text: return "text";
            case Kind::Blob: return "a blob";
        }
        return "a value of unknown kind";
    }
};

}  // namespace platform
