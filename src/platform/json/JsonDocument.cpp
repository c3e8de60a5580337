#include "platform/json/JsonDocument.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "platform/json/JsonError.h"
#include "platform/json/JsonValue.h"

namespace platform {

namespace {

using Stream = rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream>;

// Numbers arrive as their text and are converted here, because the reader's own full-precision
// conversion runs out of its fixed big-integer buffer on long literals.
constexpr unsigned kBaseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

// Builds the document from the reader's events, converting numbers, counting depth and noting
// where each value starts (line and column counted as the values come, in text order).
class Builder final {
public:
    struct Problem {
        std::size_t offset = 0;
        std::string reason;
    };

    Builder(rapidjson::Document& document, const Stream& stream, std::string_view text,
            std::vector<std::pair<std::uint32_t, std::uint32_t>>& positions)
        : document_(document), stream_(stream), text_(text), positions_(positions) {}

    const std::optional<Problem>& problem() const { return problem_; }

    bool Null() {
        Mark(stream_.Tell() - 4);
        return document_.Null();
    }
    bool Bool(bool b) {
        Mark(stream_.Tell() - (b ? 4 : 5));
        return document_.Bool(b);
    }
    // Only numbers as text arrive with the flags used; these keep the handler complete.
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(std::int64_t i) { return document_.Int64(i); }
    bool Uint64(std::uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const std::size_t start = stream_.Tell() - length;
        Mark(start);
        const std::string_view literal(text, length);
        const char* const end = text + length;
        if (literal.find_first_of(".eE") == std::string_view::npos) {
            if (literal.front() == '-') {
                std::int64_t value = 0;
                const auto [stop, error] = std::from_chars(text, end, value);
                if (error != std::errc() || stop != end) return Reject(start, literal, "a 64-bit integer");
                if (value >= std::numeric_limits<std::int32_t>::min()) return document_.Int(static_cast<int>(value));
                return document_.Int64(value);
            }
            std::uint64_t value = 0;
            const auto [stop, error] = std::from_chars(text, end, value);
            if (error != std::errc() || stop != end) return Reject(start, literal, "a 64-bit integer");
            if (value <= std::numeric_limits<std::uint32_t>::max()) return document_.Uint(static_cast<unsigned>(value));
            return document_.Uint64(value);
        }
        double value = 0;
        const auto [stop, error] = std::from_chars(text, end, value);
        if (error != std::errc() || stop != end || !std::isfinite(value)) {
            return Reject(start, literal, "a double-precision number");
        }
        return document_.Double(value);
    }

    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        Mark(StringStart());
        return document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document_.Key(text, length, copy); }

    bool StartObject() { return Open() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return Open() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

private:
    bool Open() {
        const std::size_t start = stream_.Tell();
        Mark(start);
        if (++depth_ <= JsonDocument::MaxDepth) return true;
        problem_ = Problem{start, fmt::format("objects and arrays nest deeper than {} levels", JsonDocument::MaxDepth)};
        return false;
    }

    bool Reject(std::size_t start, std::string_view literal, std::string_view kind) {
        constexpr std::size_t kShown = 24;
        const std::string shown = literal.size() <= kShown
                                      ? std::string(literal)
                                      : fmt::format("{}... ({} characters)", literal.substr(0, kShown), literal.size());
        problem_ = Problem{start, fmt::format("the number {} is out of range for {}", shown, kind)};
        return false;
    }

    // The stream stands after the closing quote; the opening one is the last quote before it
    // that no backslash escapes.
    std::size_t StringStart() const {
        std::size_t at = stream_.Tell() - 1;
        while (at > 0) {
            --at;
            if (text_[at] != '"') continue;
            std::size_t backslashes = 0;
            while (at > backslashes && text_[at - 1 - backslashes] == '\\') ++backslashes;
            if (backslashes % 2 == 0) return at;
        }
        return at;
    }

    // Values start in text order, so the line and column advance from the last one.
    void Mark(std::size_t offset) {
        for (; scanned_ < offset && scanned_ < text_.size(); ++scanned_) {
            if (text_[scanned_] == '\n') {
                ++line_;
                column_ = 1;
            } else {
                ++column_;
            }
        }
        positions_.emplace_back(line_, column_);
    }

    rapidjson::Document& document_;
    const Stream& stream_;
    std::string_view text_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& positions_;
    std::optional<Problem> problem_;
    std::size_t depth_ = 0;
    std::size_t scanned_ = 0;
    std::uint32_t line_ = 1;
    std::uint32_t column_ = 1;
};

// The index of `target` in the order values appear in the text, counting from `next`.
bool Find(const rapidjson::Value& value, const rapidjson::Value& target, std::size_t& next) {
    if (&value == &target) return true;
    ++next;
    if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            if (Find(member.value, target, next)) return true;
        }
    } else if (value.IsArray()) {
        for (const auto& element : value.GetArray()) {
            if (Find(element, target, next)) return true;
        }
    }
    return false;
}

[[noreturn]] void ThrowJsonError(const std::string& message) { throw JsonError(message); }

}  // namespace

JsonDocument::JsonDocument(std::string name, std::string_view text, Options options)
    : name_(std::move(name)), fail_(options.fail ? options.fail : &ThrowJsonError) {
    rapidjson::MemoryStream memory(text.data(), text.size());
    Stream stream(memory);
    Builder builder(document_, stream, text, positions_);
    rapidjson::Reader reader;
    bool parsed = false;
    auto parse = [&](rapidjson::Document&) {
        const rapidjson::ParseResult result =
            options.trailingCommas ? reader.Parse<kBaseFlags | rapidjson::kParseTrailingCommasFlag>(stream, builder)
                                   : reader.Parse<kBaseFlags>(stream, builder);
        parsed = !result.IsError();
        return parsed;
    };
    document_.Populate(parse);
    if (!parsed) {
        const std::size_t offset = builder.problem() ? builder.problem()->offset : reader.GetErrorOffset();
        const std::string reason =
            builder.problem() ? builder.problem()->reason : rapidjson::GetParseError_En(reader.GetParseErrorCode());
        const TextPosition at = TextPosition::Of(text, offset);
        Fail(fmt::format("{} is not valid JSON at line {}, column {}: {}", name_, at.line, at.column, reason));
    }
}

JsonValue JsonDocument::Root() const { return JsonValue(*this, document_, std::string()); }

std::optional<TextPosition> JsonDocument::PositionOf(const rapidjson::Value& value) const {
    std::size_t index = 0;
    if (!Find(document_, value, index) || index >= positions_.size()) return std::nullopt;
    return TextPosition{positions_[index].first, positions_[index].second};
}

void JsonDocument::Fail(const std::string& message) const {
    fail_(message);
    // A thrower that returns would let a reader go on with a value it rejected.
    std::abort();
}

}  // namespace platform
