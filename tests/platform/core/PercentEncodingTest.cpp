/*
 * Checks percent encoding against a table of texts and their expected forms, from the empty string
 * to raw bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/PercentEncoding.h"

namespace {

using platform::PercentEncoding;

TEST(PercentEncodingTest, KeepsOnlyUnreservedCharactersAndEscapesEveryOtherByte) {
    // Escapes go byte by byte, so the two UTF-8 bytes C3 A9 become two escapes. The last text
    // needs an explicit length, since a literal would end at its zero byte.
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Kelvo GAME USER MESSAGE", "Kelvo%20GAME%20USER%20MESSAGE"},
        {"fish & chips", "fish%20%26%20chips"},
        {"1+1=2", "1%2B1%3D2"},
        {"100%", "100%25"},
        {"?#/:@", "%3F%23%2F%3A%40"},
        {"line\nbreak", "line%0Abreak"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {std::string("\x00\xFF", 2), "%00%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncoding::Encode(c.text), c.encoded) << c.text;
}

}  // namespace
