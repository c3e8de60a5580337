#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "platform/resources/TextPosition.h"

namespace platform {

class JsonValue;

// A JSON document parsed from its text under a name that every error message starts with
// ("Configuration document \"entity_creator\""). Parsing is safe against damaged text: it does not
// recurse, so a deep document cannot overflow the stack, and numbers are converted exactly by the
// standard library, so a literal of any length cannot crash it. What it rejects names the line and
// column: bad syntax, nesting deeper than MaxDepth, and a number out of range for its kind (an
// integer beyond 64 bits, a fraction or exponent beyond a double). Values read through Root()
// know their path and position, so their errors name both.
class JsonDocument final {
public:
    // Throws an error of the caller's own kind carrying `message`; it must not return.
    using Thrower = void (*)(const std::string& message);

    // Objects and arrays inside one another; our deepest templates nest about ten.
    static constexpr std::size_t MaxDepth = 64;

    struct Options {
        // Allows a comma before a closing brace or bracket.
        bool trailingCommas = false;
        // Null throws JsonError.
        Thrower fail = nullptr;
    };

    // Throws through options.fail: "<name> is not valid JSON at line L, column C: <reason>".
    JsonDocument(std::string name, std::string_view text, Options options);
    JsonDocument(std::string name, std::string_view text) : JsonDocument(std::move(name), text, Options{}) {}

    const std::string& name() const { return name_; }
    const rapidjson::Value& root() const { return document_; }
    // The root with an empty path. Values taken from it must not outlive the document, nor be
    // kept across a move of it.
    JsonValue Root() const;

    // Where `value` starts in the text; empty for a value that is not part of this document.
    std::optional<TextPosition> PositionOf(const rapidjson::Value& value) const;

    // Throws through the thrower the document was parsed with.
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string name_;
    Thrower fail_;
    rapidjson::Document document_;
    // The start of every value, in the order the values appear in the text.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> positions_;
};

}  // namespace platform
