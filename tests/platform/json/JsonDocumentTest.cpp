/*
 * Tests the JSON reader from the text up to typed reads. Damaged text must fail in the
 * JsonDocument constructor with a message that gives the place. Numbers are compared bit for bit
 * with RapidJSON's own full-precision parse, over the shipped files and some hard literals. Reads
 * through JsonValue must name the path, the allowed range and the position of a wrong value. Both
 * kinds of failure go through the fail option when the caller sets one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "platform/json/JsonDocument.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonValue.h"
#include "platform/resources/TextFile.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Arrays inside one another: a depth of 2 gives "[[]]".
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Gives the error message, or "parsed" on success, so one string comparison covers both outcomes.
// An exception of another type is not caught and fails the test.
std::string ErrorOf(const std::string& text, bool trailingCommas = false) {
    try {
        JsonDocument document("Test document \"sample\"", text, {.trailingCommas = trailingCommas});
    } catch (const JsonError& e) {
        return e.what();
    }
    return "parsed";
}

// What the reader rejects while parsing, each naming the document, the line and the column.
TEST(JsonDocumentTest, DamagedTextIsAnErrorNamingDocumentLineAndColumn) {
    struct Case {
        std::string text;
        std::vector<std::string> mentions;
    };
    const std::string longInteger(180, '7');
    // Positions count from 1 and point at the character that cannot stand. In {"a": 1,} that is
    // the closing brace in column 9, not the comma before it. For a number out of range it is the
    // first character of the number, minus sign included.
    const std::vector<Case> cases = {
        {"{\n  \"a\": [1, 2\n}", {"line 3, column 1"}},
        {"", {"line 1, column 1"}},
        {"{\"a\": 1,}", {"line 1, column 9"}},
        {"{\n \"cost\": " + longInteger + "}", {"line 2, column 10", "out of range for a 64-bit integer", "180 characters"}},
        {"[1, -9223372036854775809]", {"line 1, column 5", "64-bit integer"}},
        {"[1e999]", {"line 1, column 2"}},
        {"[0." + longInteger + "e-400]", {"line 1, column 2", "double-precision"}},
        {"{\"deep\": " + Nested(150000) + "}", {"line 1, column", "deeper than 64"}},
        {Nested(JsonDocument::MaxDepth + 1), {"line 1, column 65", "deeper than 64"}},
    };
    for (const Case& c : cases) {
        // The trace is cut to 60 characters, because the deepest text is 300,000 brackets and
        // more.
        SCOPED_TRACE(c.text.substr(0, 60));
        const std::string error = ErrorOf(c.text);
        EXPECT_THAT(error, HasSubstr("Test document \"sample\" is not valid JSON"));
        for (const std::string& mention : c.mentions) EXPECT_THAT(error, HasSubstr(mention));
    }
    EXPECT_EQ(ErrorOf("{\"a\": 1,}", true), "parsed");
    // A depth of exactly MaxDepth is allowed. One more, in the table above, fails at bracket 65.
    EXPECT_EQ(ErrorOf(Nested(JsonDocument::MaxDepth)), "parsed");
}

TEST(JsonDocumentTest, LongLiteralsInRangeAreReadExactly) {
    const std::string digits = "0." + std::string(200, '3');
    JsonDocument document("sample", "[" + digits + ", 18446744073709551615, -2147483648, -0.0, 1e308]");
    const rapidjson::Value& root = document.root();
    // 200 threes differ from a third by far less than a double can show, so the correctly rounded
    // result is the same double as 1.0 / 3.0.
    EXPECT_EQ(root[0].GetDouble(), 1.0 / 3.0);
    EXPECT_TRUE(root[1].IsUint64());
    EXPECT_EQ(root[1].GetUint64(), 18446744073709551615ull);
    EXPECT_TRUE(root[2].IsInt());
    // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    EXPECT_EQ(root[2].GetInt(), -2147483647 - 1);
    EXPECT_TRUE(root[3].IsDouble());
    // -0.0 compares equal to 0.0, so the sign bit has to be looked at directly.
    EXPECT_TRUE(std::signbit(root[3].GetDouble()));
    EXPECT_EQ(root[4].GetDouble(), 1e308);
}

// Battles must play as they did: every number in the shipped documents reads to the same bits,
// and the same kind, as the reader's own full-precision conversion gave.
void ExpectSameNumbers(const rapidjson::Value& mine, const rapidjson::Value& old, const std::string& where,
                       std::size_t& numbers) {
    ASSERT_EQ(mine.GetType(), old.GetType()) << where;
    if (mine.IsNumber()) {
        // Counted so the caller can tell that numbers were really compared.
        ++numbers;
        EXPECT_EQ(mine.IsInt(), old.IsInt()) << where;
        EXPECT_EQ(mine.IsUint(), old.IsUint()) << where;
        EXPECT_EQ(mine.IsInt64(), old.IsInt64()) << where;
        EXPECT_EQ(mine.IsDouble(), old.IsDouble()) << where;
        // Comparing the bits also catches a lost minus on zero, which == would let pass.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(mine.GetDouble()), std::bit_cast<std::uint64_t>(old.GetDouble()))
            << where;
    } else if (mine.IsObject()) {
        // The loop below tests just one iterator for its end, so the sizes must agree first.
        // ASSERT leaves this call when they do not.
        ASSERT_EQ(mine.MemberCount(), old.MemberCount()) << where;
        for (auto a = mine.MemberBegin(), b = old.MemberBegin(); a != mine.MemberEnd(); ++a, ++b) {
            ExpectSameNumbers(a->value, b->value, where + "." + a->name.GetString(), numbers);
        }
    } else if (mine.IsArray()) {
        ASSERT_EQ(mine.Size(), old.Size()) << where;
        for (rapidjson::SizeType i = 0; i < mine.Size(); ++i) {
            ExpectSameNumbers(mine[i], old[i], where + "[" + std::to_string(i) + "]", numbers);
        }
    }
}

TEST(JsonDocumentTest, ShippedNumbersReadBitIdenticallyToTheFullPrecisionParse) {
    std::size_t numbers = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::Resources::SourceAssets())) {
        if (entry.path().extension() != ".json") continue;
        const std::optional<std::string> text = TextFile::Read(entry.path());
        ASSERT_TRUE(text) << entry.path();
        // Both parsers must accept trailing commas, or a shipped file that has one would fail in
        // one of them.
        constexpr unsigned kOld = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseTrailingCommasFlag;
        rapidjson::Document old;
        old.Parse<kOld>(text->data(), text->size());
        ASSERT_FALSE(old.HasParseError()) << entry.path();
        const JsonDocument mine(entry.path().string(), *text, {.trailingCommas = true});
        ExpectSameNumbers(mine.root(), old, entry.path().string(), numbers);
    }
    // Without this the test would pass on a folder with no JSON files, having compared nothing.
    EXPECT_GT(numbers, 1000u);
    // Literals that the shipped files do not hold but that a fraction parser gets wrong easily.
    for (const char* literal : {"0.1", "2.2250738585072011e-308", "0.30000000000000004", "123456789012345678901e-5",
                                "9007199254740993.0", "1.7976931348623157e308", "4.9e-324"}) {
        // 9007199254740993 is 2^53 + 1, halfway between two doubles, so it tests the rounding of
        // ties; others lie at the ends of the double range.
        const std::string text = std::string("[") + literal + "]";
        rapidjson::Document old;
        old.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str());
        const JsonDocument mine("sample", text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(mine.root()[0].GetDouble()),
                  std::bit_cast<std::uint64_t>(old[0].GetDouble()))
            << literal;
    }
}

TEST(JsonValueTest, ReadsNameThePathTheRangeAndThePosition) {
    const JsonDocument document("Test document \"units\"",
                                "{\"entities\": [\n  {\"cost\": 5},\n  {\"cost\": -5, \"name\": 3, \"speed\": 1.5}\n]}");
    const JsonValue second = document.Root().Member("entities").Elements()[1];
    EXPECT_EQ(document.Root().Member("entities").Elements()[0].GetInt("cost", 0, 100), 5);
    EXPECT_FLOAT_EQ(second.GetFloat("speed", 0.0f, 10.0f), 1.5f);
    // A missing member gives the fallback here, while the plain getters throw for one, as GetBool
    // does below.
    EXPECT_EQ(second.GetIntOr("absent", 7, 0, 10), 7);

    struct Case {
        std::function<void()> read;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {[&] { second.GetInt("cost", 0, 100); },
         {"Test document \"units\": entities[1].cost is -5, outside 0 to 100 (line 3, column 12)"}},
        {[&] { second.GetString("name"); }, {"entities[1].name is not a text", "line 3, column 24"}},
        {[&] { second.GetInt("speed", 0, 10); }, {"entities[1].speed is not a 32-bit integer"}},
        {[&] { second.GetFloat("speed", 2.0f, 10.0f); }, {"entities[1].speed is 1.5, outside 2 to 10"}},
        {[&] { second.GetBool("absent"); }, {"entities[1] has no member \"absent\" (line 3, column 3)"}},
        {[&] { second.Member("cost").Elements(); }, {"entities[1].cost is not a JSON array"}},
        {[&] { document.Root().Member("entities").Member("cost"); }, {"entities is not a JSON object"}},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "read " << c.mentions.front();
        } catch (const JsonError& e) {
            for (const std::string& mention : c.mentions) EXPECT_THAT(e.what(), HasSubstr(mention));
        }
    }
}

// An exception type of the test's own, so catching it proves that the fail callback did the
// throwing.
struct OwnError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(JsonValueTest, ErrorsAreOfTheKindTheReaderAsksFor) {
    const JsonDocument::Options options{.fail = [](const std::string& message) { throw OwnError(message); }};
    EXPECT_THROW(JsonDocument("sample", "[", options), OwnError);
    const JsonDocument document("sample", "{\"a\": \"x\"}", options);
    // The document was built without an error, so this shows that a later read through its values
    // still uses the same callback.
    EXPECT_THROW(document.Root().GetInt("a", 0, 1), OwnError);
}

}  // namespace
}  // namespace platform
