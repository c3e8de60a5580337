/*
 * Renders canvases with images and text, and text placed in the world, and checks the output
 * pixels they cover. The fixture's helpers build a canvas and hang graphics below it; a test then
 * sets their properties, calls Render and either probes single pixels or counts the lit ones
 * inside and outside a rect. A canvas position (x, y) counts from the frame's centre with y up, so
 * it lands at pixel (100 + x, 50 - y). Tests that draw several cases in a loop destroy or
 * deactivate each canvas before the next, because whatever stays active would show in the
 * following frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace platform::testing;

namespace {

// A root canvas at the frame's own size, so one canvas unit is one pixel.
class ScreenRenderTest : public RenderTest {
protected:
    // The reference resolution equals the frame size, which keeps the canvas scale at one. Each
    // call makes a further root canvas, so two graphics made through two calls do not share one.
    GameObject& MakeCanvas(int sortingOrder = 0) {
        GameObject* object = GameObject::Create("Canvas");
        object->AddComponent<RectTransform>();
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetReferenceResolution({kWidth, kHeight});
        canvas->SetSortingOrder(sortingOrder);
        return *object;
    }

    // The RectTransform is added and sized before the graphic itself. The position is that of the
    // rect's middle relative to the parent's middle: size {60, 20} at {-60, 0} on a canvas covers
    // columns 10 to 69.
    template <class Graphic>
    Graphic& MakeGraphic(GameObject& parent, Vector2 size, Vector2 position = {}) {
        GameObject* object = GameObject::Create("Graphic", &parent.transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return *object->AddComponent<Graphic>();
    }

    // Pixels brighter than the background inside and outside an output rect.
    struct Lit {
        int inside = 0;
        int outside = 0;
        // Mean column and row of the inside pixels only. Both stay 0 when there are none, so
        // inside has to be checked before they mean anything.
        double meanX = 0;
        double meanY = 0;
    };
    // The rect is half-open: x0 and y0 belong to it, x1 and y1 do not.
    Lit CountLit(int x0, int y0, int x1, int y1) const {
        Lit lit;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color c = Pixel(x, y);
                // The channels are summed, so a fully red pixel (255) counts as lit, while a faint
                // glyph edge such as (40, 40, 40), with 120, is passed over. This needs a
                // background darker than 150 in sum.
                if (c.r + c.g + c.b < 150) continue;
                if (x >= x0 && x < x1 && y >= y0 && y < y1) {
                    ++lit.inside;
                    lit.meanX += x;
                    lit.meanY += y;
                } else {
                    ++lit.outside;
                }
            }
        }
        // Guards the division when nothing inside is lit.
        if (lit.inside > 0) {
            lit.meanX /= lit.inside;
            lit.meanY /= lit.inside;
        }
        return lit;
    }
};

// The pixel lists are in output coordinates and hold samples on both sides of the expected edge,
// not the whole area.
struct FillCase {
    const char* label;
    ImageType type;
    FillMethod method;
    // Its meaning depends on the method. Horizontal: 0 is left, 1 is right. Vertical: 0 is bottom,
    // 1 is top. Radial: 0 is bottom, 1 is right, 2 is top.
    int origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<int, int>> filled;
    std::vector<std::pair<int, int>> empty;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.label; }

class ImageFillTest : public ScreenRenderTest, public ::testing::WithParamInterface<FillCase> {};

// The image's rect is 80 x 40 in the middle of the frame: pixels [60, 140) x [30, 70).
TEST_P(ImageFillTest, AFilledImageShowsItsFillAmountOfItsRect) {
    const FillCase& c = GetParam();
    // No picture is set, so the image is a plain block of its colour and each pixel is either
    // green or black.
    Image& image = MakeGraphic<Image>(MakeCanvas(), {80, 40});
    image.SetColor(Color::green());
    image.SetType(c.type);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    Render();
    for (const auto& [x, y] : c.filled) EXPECT_TRUE(Near(Pixel(x, y), kGreen)) << "filled at " << x << ", " << y;
    for (const auto& [x, y] : c.empty) EXPECT_TRUE(Near(Pixel(x, y), kBlack)) << "empty at " << x << ", " << y;
}

// Half of the 80 columns from 60 ends at 100, so column 99 is filled and column 100 is empty; half
// of the 40 rows splits at 50 in the same way. Radial fills sweep round the rect's middle: a
// quarter clockwise from the top is the upper right part, half clockwise from the bottom is the
// left side, and three quarters anticlockwise from the right leave only the lower right part
// empty. The simple image covers its whole rect although its amount is 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, ImageFillTest,
                         ::testing::Values(FillCase{"a simple image covers its rect",
                                                    ImageType::Simple,
                                                    FillMethod::Horizontal,
                                                    0,
                                                    true,
                                                    0.5f,
                                                    {{60, 30}, {139, 69}, {100, 50}},
                                                    {{59, 50}, {140, 50}, {100, 29}, {100, 70}}},
                                           FillCase{"half from the left",
                                                    ImageType::Filled,
                                                    FillMethod::Horizontal,
                                                    0,
                                                    true,
                                                    0.5f,
                                                    {{60, 50}, {99, 30}, {99, 69}},
                                                    {{100, 50}, {139, 50}, {59, 50}}},
                                           FillCase{"half from the right",
                                                    ImageType::Filled,
                                                    FillMethod::Horizontal,
                                                    1,
                                                    true,
                                                    0.5f,
                                                    {{100, 50}, {139, 50}},
                                                    {{99, 50}, {60, 50}}},
                                           FillCase{"half from the bottom",
                                                    ImageType::Filled,
                                                    FillMethod::Vertical,
                                                    0,
                                                    true,
                                                    0.5f,
                                                    {{100, 50}, {100, 69}},
                                                    {{100, 49}, {100, 30}}},
                                           FillCase{"half from the top",
                                                    ImageType::Filled,
                                                    FillMethod::Vertical,
                                                    1,
                                                    true,
                                                    0.5f,
                                                    {{100, 30}, {100, 49}},
                                                    {{100, 50}, {100, 69}}},
                                           FillCase{"a quarter clockwise from the top",
                                                    ImageType::Filled,
                                                    FillMethod::Radial,
                                                    2,
                                                    true,
                                                    0.25f,
                                                    {{120, 40}, {135, 33}},
                                                    {{80, 40}, {80, 60}, {120, 60}}},
                                           FillCase{"half clockwise from the bottom",
                                                    ImageType::Filled,
                                                    FillMethod::Radial,
                                                    0,
                                                    true,
                                                    0.5f,
                                                    {{70, 40}, {70, 60}},
                                                    {{130, 40}, {130, 60}}},
                                           FillCase{"three quarters anticlockwise from the right",
                                                    ImageType::Filled,
                                                    FillMethod::Radial,
                                                    1,
                                                    false,
                                                    0.75f,
                                                    {{120, 40}, {80, 40}, {80, 60}},
                                                    {{120, 60}, {135, 66}}},
                                           FillCase{"nothing at no fill",
                                                    ImageType::Filled,
                                                    FillMethod::Horizontal,
                                                    0,
                                                    true,
                                                    0.0f,
                                                    {},
                                                    {{60, 50}, {100, 50}, {139, 50}}}));

TEST_F(ScreenRenderTest, ImagesShowTheirPictureOverTheWorld) {
    WriteSolid("Red", 10, 10, kRed);
    // One unit scaled by 30 is 300 pixels, more than the frame's width and height.
    MakeSprite("Red", {0, 0, 0}).transform().SetLocalScale({30, 30, 1});  // the whole frame
    WriteHalves("Halves", 20, 10);
    Image& stretched = MakeGraphic<Image>(MakeCanvas(), {60, 20}, {-60, 0});
    stretched.SetSprite("Halves");
    Image& fitted = MakeGraphic<Image>(MakeCanvas(), {80, 80}, {40, 0});
    fitted.SetSprite("Halves");
    // The picture is twice as wide as high, so in a square of 80 the width sets its size and 20
    // rows above and below stay uncovered.
    fitted.SetPreserveAspect(true);
    // The tint multiplies each channel: red 255 * 0.5 gives 128, while the blue half keeps its
    // 255.
    fitted.SetColor({0.5f, 0.5f, 1, 1});
    Render();

    // Stretched over pixels [10, 70) x [40, 60): red half, blue half.
    EXPECT_TRUE(Near(Pixel(15, 50), kRed));
    EXPECT_TRUE(Near(Pixel(65, 50), kBlue));
    // Fitted into [100, 180) x [10, 90) as 80 x 40, centred; tinted.
    EXPECT_TRUE(Near(Pixel(110, 50), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(170, 50), kBlue));
    EXPECT_TRUE(Near(Pixel(140, 20), kRed));  // the world shows above and below the fitted picture
    EXPECT_TRUE(Near(Pixel(140, 80), kRed));
}

TEST_F(ScreenRenderTest, ATurnedImageCoversItsTurnedRectAndNotTheBoxAroundIt) {
    // An 80 x 20 bar on the frame's centre, (100, 50) in output pixels.
    for (const float degrees : {45.0f, -30.0f, 200.0f}) {
        SCOPED_TRACE(degrees);
        // A new canvas for each angle, switched off again at the end of the round so that the next
        // frame shows only its own bar.
        GameObject& canvas = MakeCanvas();
        Image& bar = MakeGraphic<Image>(canvas, {80, 20});
        bar.SetColor(Color::green());
        bar.transform().SetLocalEulerAngles({0, 0, degrees});
        Render();
        // Along the bar and across it, with output y down.
        const double turn = static_cast<double>(degrees) * 3.14159265358979 / 180.0;
        int covered = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Measured from the pixel's middle, hence the 0.5. The sign of dy is turned round
                // because output rows count downwards while the angle is anticlockwise with y up.
                const double dx = x + 0.5 - 100.0;
                const double dy = 50.0 - (y + 0.5);
                // Projects the offset onto the bar's long and short axes. At 45 degrees an offset
                // of (20, 20) gives along 28.3 and across 0, which is inside. (30, -30) gives
                // across 42.4 and must be black, although it lies within the upright box around
                // the bar.
                const double along = std::fabs(dx * std::cos(turn) + dy * std::sin(turn));
                const double across = std::fabs(-dx * std::sin(turn) + dy * std::cos(turn));
                // The bar reaches 40 along and 10 across. Pixels within 1.5 of an edge are not
                // checked, since their coverage depends on how the slanted edge is rasterised.
                if (along < 38.5 && across < 8.5) {
                    ++covered;
                    EXPECT_TRUE(Near(Pixel(x, y), kGreen)) << "inside the bar at " << x << ", " << y;
                } else if (along > 41.5 || across > 11.5) {
                    EXPECT_TRUE(Near(Pixel(x, y), kBlack)) << "outside the bar at " << x << ", " << y;
                }
            }
        }
        // Makes sure the loop really tested the inside: the checked core is 77 x 17, about 1309
        // pixels.
        EXPECT_GT(covered, 1000);
        canvas.SetActive(false);
    }
}

TEST_F(ScreenRenderTest, ATurnedPictureKeepingItsProportionsTurnsWithItsRect) {
    WriteHalves("Halves", 20, 10);
    Image& image = MakeGraphic<Image>(MakeCanvas(), {80, 80});
    image.SetSprite("Halves");
    image.SetPreserveAspect(true);
    // The fit is made in the rect's own axes and then turned, so the picture covers columns 80 to
    // 119 and rows 10 to 89. Left unturned it would cover columns 60 to 139 and rows 30 to 69, and
    // all four probes would fail.
    image.transform().SetLocalEulerAngles({0, 0, 90});
    Render();
    // Fitted as 80 x 40 and turned a quarter to the left: its red left half below, blue above.
    EXPECT_TRUE(Near(Pixel(100, 80), kRed));
    EXPECT_TRUE(Near(Pixel(100, 20), kBlue));
    EXPECT_TRUE(Near(Pixel(70, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(130, 50), kBlack));
}

TEST_F(ScreenRenderTest, CanvasOrderAndGroupsDecideWhatShows) {
    GameObject& top = MakeCanvas(2);
    GameObject& bottom = MakeCanvas(1);  // later in the hierarchy but a lower order
    // Both images cover the same pixels round (50, 50), so the canvas order alone decides which
    // colour is seen there.
    MakeGraphic<Image>(top, {40, 40}, {-50, 0}).SetColor(Color::green());
    MakeGraphic<Image>(bottom, {40, 40}, {-50, 0}).SetColor({0, 0, 1, 1});

    GameObject& faded = MakeCanvas(3);
    // The group's alpha multiplies that of the graphics below it: white at 0.5 over black gives
    // 128 in each channel.
    faded.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeGraphic<Image>(faded, {20, 20}, {30, 0}).SetColor(Color::white());
    GameObject& hidden = MakeCanvas(3);
    hidden.AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    MakeGraphic<Image>(hidden, {20, 20}, {70, 0}).SetColor(Color::white());
    GameObject& disabled = MakeCanvas(3);
    // Centred on pixel (10, 10), where nothing else is drawn, so black there shows that the
    // disabled image was left out.
    MakeGraphic<Image>(disabled, {20, 20}, {-90, 40}).SetEnabled(false);
    Render();

    EXPECT_TRUE(Near(Pixel(50, 50), kGreen));
    EXPECT_TRUE(Near(Pixel(130, 50), {128, 128, 128, 255}, 4));
    EXPECT_TRUE(Near(Pixel(170, 50), kBlack));
    EXPECT_TRUE(Near(Pixel(10, 10), kBlack));
}

TEST_F(ScreenRenderTest, AMaskClipsWhatLiesBelowItToItsRect) {
    struct Case {
        const char* label;
        float panelWidth;
        bool nested;  // a second mask over the right half of the panel's middle
        bool radial;  // the child is drawn as triangles, not as a quad
        // Half-open like the rect of CountLit. Equal values mean that no pixel at all may be lit.
        int x0, x1;   // lit columns of row 50
    };
    // The panel is centred, 40 high: pixels [30, 70) vertically. The child is 180 x 80.
    for (const Case c : {Case{"clipped to the panel", 100, false, false, 50, 150},
                         Case{"a panel of no width shows nothing", 0, false, false, 0, 0},
                         Case{"masks nest", 100, true, false, 100, 150},
                         Case{"triangles are clipped too", 100, false, true, 50, 150}}) {
        GameObject& canvas = MakeCanvas();
        Image& panel = MakeGraphic<Image>(canvas, {c.panelWidth, 40});
        // Fully transparent, so the panel adds no lit pixels of its own, yet its mask still clips
        // the child.
        panel.SetColor({0, 0, 0, 0});
        panel.gameObject().AddComponent<RectMask>();
        GameObject* holder = &panel.gameObject();
        if (c.nested) {
            // Set 25 to the right of the panel's middle and 50 wide, it covers columns 100 to 149.
            // Its height of 200 is larger than the panel's, so the limit to rows 30 to 69 has to
            // come from the outer mask: nested masks intersect, and the inner one does not replace
            // the outer.
            Image& inner = MakeGraphic<Image>(*holder, {50, 200}, {25, 0});
            inner.SetColor({0, 0, 0, 0});
            inner.gameObject().AddComponent<RectMask>();
            holder = &inner.gameObject();
        }
        // Larger than the panel in both directions, so without clipping it would light pixels
        // outside on every side.
        Image& child = MakeGraphic<Image>(*holder, {180, 80});
        child.SetColor(Color::green());
        if (c.radial) {
            child.SetType(ImageType::Filled);
            child.SetFillMethod(FillMethod::Radial);
            // Just short of full, so the image is still a radial shape but leaves out only a thin
            // wedge, which the 90 percent limit below allows for.
            child.SetFillAmount(0.99f);
        }
        Render();
        const Lit lit = CountLit(c.x0, 30, c.x1, 70);
        EXPECT_EQ(lit.outside, 0) << c.label;
        if (c.x1 > c.x0) {
            // For a panel 100 wide this asks for more than 3600 of the 4000 pixels, so a mask that
            // clips too much fails as well.
            EXPECT_GT(lit.inside, (c.x1 - c.x0) * 40 * 9 / 10) << c.label;
        } else {
            EXPECT_EQ(lit.inside, 0) << c.label;
        }
        // Removes the panel, its masks and the child together, so the next case starts from an
        // empty screen.
        engine.DestroyImmediate(&canvas);
    }
}

class TextRenderTest : public ScreenRenderTest {
protected:
    // The base has to set up the engine and renderer first. A fatal failure in SetUp keeps the
    // test body from running, so a machine without the font reports this message instead of
    // puzzling pixel counts.
    void SetUp() override {
        ScreenRenderTest::SetUp();
        ASSERT_TRUE(FontLibrary::Instance().Find("").has_value()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    }
};

TEST_F(TextRenderTest, TextIsDrawnInsideItsRectWhereItsAlignmentPutsIt) {
    struct Case {
        TextAnchor alignment;
        bool left;   // of the rect's middle, else right or centred
        bool upper;  // likewise
        bool centred;
    };
    // The rect is 180 x 60: pixels [10, 190) x [20, 80), middle (100, 50).
    for (const Case c :
         {Case{TextAnchor::UpperLeft, true, true, false}, Case{TextAnchor::LowerRight, false, false, false},
          Case{TextAnchor::MiddleCenter, false, false, true}}) {
        GameObject& canvas = MakeCanvas();
        Text& text = MakeGraphic<Text>(canvas, {180, 60});
        text.SetText("Wonder");
        text.SetFontSize(20);
        text.SetColor({1, 0, 0, 1});
        text.SetAlignment(c.alignment);
        Render();
        const Lit lit = CountLit(10, 20, 190, 80);
        // Guards the checks that follow: with no text drawn, outside would be 0 as well and the
        // means would say nothing.
        EXPECT_GT(lit.inside, 60) << int(c.alignment);
        EXPECT_EQ(lit.outside, 0) << int(c.alignment);
        if (c.centred) {
            EXPECT_NEAR(lit.meanX, 100, 8);
            EXPECT_NEAR(lit.meanY, 50, 8);
        } else {
            // Compares two truth values, so one line serves both sides: for LowerRight left is
            // false and the mean has to be at 100 or beyond.
            EXPECT_EQ(lit.meanX < 100, c.left) << int(c.alignment) << " mean x " << lit.meanX;
            EXPECT_EQ(lit.meanY < 50, c.upper) << int(c.alignment) << " mean y " << lit.meanY;
        }
        // CountLit only looks at brightness, so the colour is checked apart. Only pixels at nearly
        // full strength count, as the blended edges of the letters are darker.
        int reddish = 0;
        for (int y = 20; y < 80; ++y) {
            for (int x = 10; x < 190; ++x) {
                const SDL_Color p = Pixel(x, y);
                if (p.r > 200 && p.g < 30 && p.b < 30) ++reddish;
            }
        }
        EXPECT_GT(reddish, 20) << "drawn in its colour";
        engine.DestroyImmediate(&canvas);
    }
}

TEST_F(TextRenderTest, WrappedTextStaysInsideItsRectAtEachAlignment) {
    // The rect is 80 x 90: pixels [60, 140) x [5, 95); one line of this text is some 200 wide.
    struct Case {
        TextAnchor alignment;
        double meanX;  // roughly where the lit pixels sit
    };
    for (const Case c : {Case{TextAnchor::UpperLeft, 90}, Case{TextAnchor::UpperCenter, 100},
                         Case{TextAnchor::UpperRight, 110}}) {
        GameObject& canvas = MakeCanvas();
        Text& text = MakeGraphic<Text>(canvas, {80, 90});
        text.SetText("Wonder War is a war of wonders");
        text.SetFontSize(14);
        text.SetColor(Color::white());
        text.SetAlignment(c.alignment);
        text.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
        // The line breaks can be asked for before anything is rendered. Some 200 pixels of text in
        // a width of 80 need at least three lines.
        EXPECT_GE(text.Lines().size(), 3u);
        Render();
        const Lit lit = CountLit(60, 5, 140, 95);
        EXPECT_GT(lit.inside, 100) << int(c.alignment);
        EXPECT_EQ(lit.outside, 0) << int(c.alignment);
        // The allowance of 9 gives the ranges 81 to 99 for left and 101 to 119 for right, which do
        // not overlap, so swapped alignments are noticed.
        EXPECT_NEAR(lit.meanX, c.meanX, 9) << int(c.alignment);
        // The rect starts at row 5 and a line is about 14 high, so the first line alone would have
        // its mean above row 20.
        EXPECT_GT(lit.meanY, 20) << "more than the first line is drawn";
        engine.DestroyImmediate(&canvas);
    }
}

TEST_F(TextRenderTest, WorldTextSitsAtItsAnchorInTheWorld) {
    GameObject* gold = GameObject::Create("Gold");
    gold->transform().SetPosition({0, 0, 0});
    auto* text = gold->AddComponent<TextMesh>();
    text->SetText("+25");
    text->SetFontSize(24);
    text->SetCharacterSize(0.5f);  // 24 font pixels = 1.2 units = 12 output pixels
    // Puts the text's lower left corner on the object's position, so the text grows to the right
    // and upwards from pixel (100, 50).
    text->SetAnchor(TextAnchor::LowerLeft);
    text->SetColor(Color::white());
    Render();
    // Right of and above the object's position (100, 50), within a line's height.
    const Lit lit = CountLit(100, 50 - 20, 150, 51);
    // The counted rect covers columns 100 to 149 and rows 30 to 50. Its last row leaves one pixel
    // of room below the anchor for the foot of the digits.
    EXPECT_GT(lit.inside, 15);
    EXPECT_EQ(lit.outside, 0);
}

TEST_F(TextRenderTest, TextInAMissingFontIsNotDrawnAndReportedOnce) {
    ScopedLogCapture log;
    Text& text = MakeGraphic<Text>(MakeCanvas(), {180, 60});
    text.SetText("Wonder");
    text.SetFont("Fonts/Nowhere");
    text.SetColor(Color::white());
    Render();
    // A second frame, to show that the missing font is not reported anew on each draw.
    Render();
    // The rect is the whole frame, so inside counts every lit pixel there is.
    EXPECT_EQ(CountLit(0, 0, kWidth, kHeight).inside, 0);
    int reports = 0;
    for (const auto& line : log.sink().texts("error")) {
        // Both fragments must be in the same line, so another error that merely names the font is
        // not counted as the report.
        if (line.find("Fonts/Nowhere") != std::string::npos && line.find("not drawn") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 1);
}

}  // namespace
