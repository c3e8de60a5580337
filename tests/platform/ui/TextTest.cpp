/*
 * Checks how text is measured and how UTF-8 is decoded. Text asks FontLibrary for advances and
 * line heights; when the font file cannot be read, fixed fallback factors times the font size take
 * over and the log gets one error. FontLibrary is a single instance shared between tests, so a
 * test that swaps its default font relies on TearDown to put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class TextTest : public PresentationTest {
protected:
    void TearDown() override {
        // An empty path brings back the standard font; otherwise the missing font set by one test
        // would still be in use in the next.
        FontLibrary::Instance().SetDefaultFontFile({});
        PresentationTest::TearDown();
    }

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
    EXPECT_FLOAT_EQ(text.preferredWidth(), previous);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2.0f * FontLibrary::Instance().LineHeight("", 32));
    // Widths simply add up, with no kerning between the two digits.
    EXPECT_FLOAT_EQ(text.WidthOf("12"), text.WidthOf("1") + text.WidthOf("2"));
    EXPECT_THROW(text.SetFontSize(0), std::invalid_argument);
}

TEST_F(TextTest, DejaVuSansAdvancesComeFromTheFont) {
    if (!FontLibrary::Instance().HasMetrics("")) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    Text& text = MakeText(100);
    // DejaVu Sans: digits 1303/2048 em, 'i' 569/2048 em, so a proportional font, not the estimate.
    text.SetText("0");
    // 1303 / 2048 x 100 = 63.6, and for the 'i' below 569 / 2048 x 100 = 27.8. The tolerance of 1
    // leaves room for rounding of the advances.
    EXPECT_NEAR(text.preferredWidth(), 63.6f, 1.0f);
    text.SetText("i");
    EXPECT_NEAR(text.preferredWidth(), 27.8f, 1.0f);
    text.SetText("\xC3\xA9");  // é is one glyph
    EXPECT_NEAR(text.preferredWidth(), 61.5f, 1.0f);
}

TEST_F(TextTest, WithoutTheFontWidthsAreEstimated) {
    // Has to exist before the first measurement, or the error logged for the missing font would
    // escape it.
    ScopedLogCapture log;
    FontLibrary::Instance().SetDefaultFontFile(assets_ / "Fonts/Missing.ttf");
    EXPECT_FALSE(FontLibrary::Instance().HasMetrics(""));
    Text& text = MakeText(20);
    text.SetText("ab\xC3\xA9\xFF");  // a malformed byte still counts as one character
    // Four characters for five bytes: a, b, the two-byte é and the stray 0xFF.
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
    // Three characters; the character size of 0.5 becomes 0.05 field units per unit of font size,
    // a tenth of it.
    EXPECT_FLOAT_EQ(gold->size().x, 3 * FontLibrary::kFallbackAdvance * 20 * 0.05f);
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(TextLayout::Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(TextLayout::Decode("\xC3"), (std::u32string{0xFFFD}));          // cut short
    // A refused sequence yields one U+FFFD per byte, and decoding resumes at the very next byte,
    // so the x after the three surrogate bytes below survives.
    EXPECT_EQ(TextLayout::Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(TextLayout::Decode("\xED\xA0\x80x"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD, U'x'}));  // surrogate
}

}  // namespace
