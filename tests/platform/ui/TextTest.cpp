/*
 * Checks how text is measured, wrapped, fitted to a rectangle and decoded from UTF-8, and how
 * whole numbers are shown. Tests that need fixed widths point the shared FontLibrary at a missing
 * file, which switches it to estimated advances that are the same for each character, so expected
 * results can be worked out by hand. That choice outlives the test that makes it, so the fixture
 * resets it during teardown. Each of those tests captures the log before changing the font,
 * because the missing file is reported as an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class TextTest : public PresentationTest {
protected:
    void TearDown() override {
        // The library is shared by all tests in the process, so a missing font left in place would
        // change the widths measured by the next one.
        FontLibrary::Instance().SetDefaultFontFile({});
        PresentationTest::TearDown();
    }

    // Returns a label without any text; the first test relies on that for its zero width and
    // height.
    Text& MakeText(int size) {
        auto* text = GameObject::Create("Label")->AddComponent<Text>();
        text->SetFontSize(size);
        return *text;
    }
};

TEST_F(TextTest, PreferredWidthGrowsWithTheTextAndIsZeroWhenEmpty) {
    Text& text = MakeText(32);
    EXPECT_EQ(text.preferredWidth(), 0.0f);
    EXPECT_EQ(text.preferredHeight(), 0.0f);
    float previous = 0.0f;
    for (const char* s : {"1", "12", "123", "1,234", "1,234,567"}) {
        text.SetText(s);
        EXPECT_GT(text.preferredWidth(), previous) << s;
        previous = text.preferredWidth();
    }
    // The widest line counts, not their sum.
    text.SetText("1,234,567\n12");
    // The longest string was measured last, so previous holds the width of the first line, and the
    // shorter "12" must add nothing.
    EXPECT_FLOAT_EQ(text.preferredWidth(), previous);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2.0f * FontLibrary::Instance().LineHeight("", 32));
    // Advances simply add up, with no kerning between the characters.
    EXPECT_FLOAT_EQ(text.WidthOf("12"), text.WidthOf("1") + text.WidthOf("2"));
    EXPECT_THROW(text.SetFontSize(0), std::invalid_argument);
}

TEST_F(TextTest, DejaVuSansAdvancesComeFromTheFont) {
    if (!FontLibrary::Instance().HasMetrics("")) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    // At size 100 the widths read as percentages of an em: 1303/2048 gives 63.6 and 569/2048 gives
    // 27.8. The estimate would give 60 for each character, outside the tolerance of 1 in all three
    // checks.
    Text& text = MakeText(100);
    // DejaVu Sans: digits 1303/2048 em, 'i' 569/2048 em, so a proportional font, not the estimate.
    text.SetText("0");
    EXPECT_NEAR(text.preferredWidth(), 63.6f, 1.0f);
    text.SetText("i");
    EXPECT_NEAR(text.preferredWidth(), 27.8f, 1.0f);
    text.SetText("\xC3\xA9");  // é is one glyph
    EXPECT_NEAR(text.preferredWidth(), 61.5f, 1.0f);
}

TEST_F(TextTest, WithoutTheFontWidthsAreEstimated) {
    ScopedLogCapture log;
    FontLibrary::Instance().SetDefaultFontFile(assets_ / "Fonts/Missing.ttf");
    EXPECT_FALSE(FontLibrary::Instance().HasMetrics(""));
    Text& text = MakeText(20);
    text.SetText("ab\xC3\xA9\xFF");  // a malformed byte still counts as one character
    // Five bytes but four characters: a, b, é and the malformed byte. At 0.6 em each and size 20
    // that makes 48.
    EXPECT_FLOAT_EQ(text.preferredWidth(), 4 * FontLibrary::kFallbackAdvance * 20);
    EXPECT_FLOAT_EQ(text.preferredHeight(), FontLibrary::kFallbackLineHeight * 20);
    const auto errors = log.sink().texts("error");
    ASSERT_EQ(errors.size(), 1u);  // once for the font, not once per size
    EXPECT_NE(errors[0].find("DejaVu Sans"), std::string::npos) << errors[0];

    // World text measures the same way, in field units.
    auto* gold = GameObject::Create("Gold")->AddComponent<TextMesh>();
    gold->SetText("+25");
    gold->SetFontSize(20);
    gold->SetCharacterSize(0.5f);
    // Three characters of 12 units make 36, and the factor 0.05, a tenth of the character size
    // 0.5, brings that to 1.8.
    EXPECT_FLOAT_EQ(gold->size().x, 3 * FontLibrary::kFallbackAdvance * 20 * 0.05f);
}

// With the estimated advances every character is 6 units wide at size 10.
TEST_F(TextTest, WrappingBreaksAtSpacesThenInsideWordsAndAtLineBreaks) {
    ScopedLogCapture log;
    FontLibrary::Instance().SetDefaultFontFile(assets_ / "Fonts/Missing.ttf");
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    // Width 45 holds seven characters (42), so "aaa bbb" stays together. Width 30 holds exactly
    // five, so a line that just fits is not broken. Width 0 turns wrapping off, and width 1,
    // narrower than any character, still places one on each line.
    for (const Case& c : {Case{"aaa bbb ccc", 45, {"aaa bbb", "ccc"}}, Case{"aaa bbb ccc", 0, {"aaa bbb ccc"}},
                          Case{"aaa bbbbbb", 40, {"aaa", "bbbbbb"}}, Case{"abcdefghij", 30, {"abcde", "fghij"}},
                          Case{"a\n\nb c", 100, {"a", "", "b c"}}, Case{"\xC3\xA9t\xC3\xA9 x", 20, {"\xC3\xA9t\xC3\xA9", "x"}},
                          Case{"ab", 1, {"a", "b"}}}) {
        EXPECT_EQ(TextLayout::Lines(c.text, "", 10, c.width), c.lines) << c.text << " in " << c.width;
    }
}

TEST_F(TextTest, TheFitCheckFindsTextThatOverflowsItsRect) {
    ScopedLogCapture log;
    FontLibrary::Instance().SetDefaultFontFile(assets_ / "Fonts/Missing.ttf");
    const float line = FontLibrary::kFallbackLineHeight * 10;
    struct Case {
        const char* label;
        const char* text;
        HorizontalWrapMode mode;
        Vector2 size;
        bool fits;
    };
    // "Resume" is 36 wide and fits in 40; "Resume now" is 60 and doesn't. Wrapped, it becomes two
    // lines of 36 and 18, so the height decides. "Gold" and "Gems" are 24 wide each, and only
    // their second line is too much.
    for (const Case& c : {Case{"one short line", "Resume", HorizontalWrapMode::Overflow, {40, line}, true},
                          Case{"too wide", "Resume now", HorizontalWrapMode::Overflow, {40, line}, false},
                          Case{"wrapped onto a second line it has room for", "Resume now", HorizontalWrapMode::Wrap,
                               {40, 2 * line}, true},
                          Case{"wrapped, too tall", "Resume now", HorizontalWrapMode::Wrap, {40, line}, false},
                          Case{"a line break makes it taller", "Gold\nGems", HorizontalWrapMode::Overflow,
                               {40, line}, false}}) {
        GameObject* object = GameObject::Create("Label");
        object->AddComponent<RectTransform>()->SetSizeDelta(c.size);
        auto* text = object->AddComponent<Text>();
        text->SetFontSize(10);
        text->SetText(c.text);
        text->SetHorizontalOverflow(c.mode);
        EXPECT_EQ(text->FitsRect(), c.fits) << c.label;
    }
    EXPECT_FALSE(MakeText(10).FitsRect()) << "no rect, nothing to fit in";
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesMalformedBytes) {
    // Covers sequences of one, two, three and four bytes, each giving a single code point.
    EXPECT_EQ(TextLayout::Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(TextLayout::Decode("\xC3"), (std::u32string{0xFFFD}));          // cut short
    // Each rejected byte gets its own replacement character, and decoding resumes right after it,
    // which is why the x below survives.
    EXPECT_EQ(TextLayout::Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(TextLayout::Decode("\xED\xA0\x80x"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD, U'x'}));  // surrogate
}

}  // namespace

namespace {

TEST(NumberFormatTest, WholeNumbersGetThousandsSeparators) {
    // 999 and 1000 lie on either side of the first separator, and -999 must not get one after its
    // sign. The smallest 64-bit value has no positive counterpart in its type, so simply negating
    // it would overflow.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "0"},          {7, "7"},           {999, "999"},       {1000, "1,000"},
        {1234567, "1,234,567"}, {-1500, "-1,500"}, {-999, "-999"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(platform::NumberFormat::N0(value), shown) << value;
}

}  // namespace
