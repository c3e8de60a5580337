/*
 * Checks where UI rectangles land on the screen, given their anchors, pivot, anchored position and
 * size delta. UiTest puts a Canvas at the root, MakeRect hangs rects below it, and the tests
 * compare worldRect, in screen pixels with y growing upwards, with numbers worked out by hand. On
 * the 1280 x 720 reference screen the canvas scale is 1, so canvas units and pixels agree until a
 * test changes the resolution or a Transform's scale. The last tests cover RatioFitter and a rect
 * that has no canvas above it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

// The tolerance absorbs float rounding on the way from anchors to pixels; a thousandth of a pixel
// is far below any real layout error.
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class UiTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        GameObject* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<RectTransform>();
    }

    // Anchors are fractions of the parent, (0, 0) being its lower left and (1, 1) its upper right.
    // The size delta is added to the span between the anchors, so it is the plain size where they
    // coincide and a negative margin where they stretch.
    RectTransform& MakeRect(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                            Vector2 anchored, Vector2 sizeDelta) {
        GameObject* object = GameObject::Create(name, &parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(anchored);
        rect->SetSizeDelta(sizeDelta);
        return *rect;
    }

    Transform& canvasTransform() { return canvas->transform(); }

    Canvas* canvas = nullptr;
};

struct AnchorCase {
    const char* label;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expected;  // screen pixels on the 1280 x 720 reference screen
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in AnchorCase's namespace;
// failures then show the label in place of raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.label; }

class AnchorTest : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, TheRectIsLaidOutAgainstTheCanvas) {
    const AnchorCase& c = GetParam();
    RectTransform& rect = MakeRect("Panel", canvasTransform(), c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    ExpectRect(rect.worldRect(), c.expected);
    // Compares the local size with a size in pixels, which holds only because the canvas scale is
    // 1 here.
    EXPECT_EQ(rect.rect().size(), c.expected.size());
}

// In "centred" the pivot lands at (640 + 10, 360 + 20), and half of 200 x 100 off that gives (550,
// 330). In "left column" the height is 720 - 100 = 620 and the pivot sits at y 360, so the bottom
// is 360 - 310 = 50.
INSTANTIATE_TEST_SUITE_P(
    Setups, AnchorTest,
    ::testing::Values(
        AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}, {550, 330, 200, 100}},
        AnchorCase{"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {15, 25}, {100, 40}, {15, 25, 100, 40}},
        AnchorCase{"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
        AnchorCase{"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        AnchorCase{"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
        AnchorCase{"left column, pivot off centre", {0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {120, -100}, {30, 50, 120, 620}}));

TEST_F(UiTest, ChildrenAreLaidOutInsideTheirParent) {
    RectTransform& panel = MakeRect("Panel", canvasTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 200});
    RectTransform& button =
        MakeRect("Button", panel.transform(), {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {80, 30});  // lower right of the panel
    // The panel's centre is at 640 + 100 = 740, so it spans x 540 to 940. The button's lower right
    // corner is 10 in from the panel's, at (930, 270), which puts its left edge at 850.
    ExpectRect(panel.worldRect(), {540, 260, 400, 200});
    ExpectRect(button.worldRect(), {850, 270, 80, 30});

    // The Transform's scale applies to the rect in the world, and to its children's.
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    // Scaling works about the panel's pivot at (740, 360). The button's corner was 190 to the
    // right and 90 below; halved, that is (835, 315), and its 40 pixels of width start at 795.
    ExpectRect(panel.worldRect(), {640, 310, 200, 100});
    ExpectRect(button.worldRect(), {795, 315, 40, 15});
}

TEST_F(UiTest, AResizedScreenKeepsAnchoredPositionsAndScalesTheCanvas) {
    RectTransform& menu = MakeRect("RightMenu", canvasTransform(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    ASSERT_NO_FATAL_FAILURE(ExpectRect(menu.worldRect(), {1170, 660, 100, 50}));

    Screen::SetResolution(2560, 1440);  // twice the reference: same canvas, twice the pixels
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->size(), (Vector2{1280, 720}));
    ExpectRect(menu.worldRect(), {2340, 1320, 200, 100});

    Screen::SetResolution(1024, 768);  // narrower: matching halfway between width and height
    // The geometric mean of the width ratio 0.8 and the height ratio 1.067, about 0.924. Halfway
    // is meant on a logarithmic scale; the plain average would be 0.933.
    const float scale = std::sqrt((1024.0f / 1280.0f) * (768.0f / 720.0f));
    EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5);
    EXPECT_NEAR(canvas->size().x, 1024.0f / scale, 1e-2);
    // Still 10 canvas units in from the upper right corner of the screen.
    ExpectRect(menu.worldRect(), {1024 - 110 * scale, 768 - 60 * scale, 100 * scale, 50 * scale});
    EXPECT_EQ(menu.anchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& coin = MakeRect("Coin", canvasTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {20, 20});
    ExpectRect(coin.worldRect(), {90, 90, 20, 20});
    // What a tween of the local position does.
    const Vector3 local = coin.transform().localPosition();
    coin.transform().SetLocalPosition({local.x + 50, local.y, local.z});
    EXPECT_EQ(coin.anchoredPosition(), (Vector2{150, 100}));
    ExpectRect(coin.worldRect(), {140, 90, 20, 20});

    // A position set on the Transform before the rect was ever read (as a template's) is taken.
    GameObject* placed = GameObject::Create("Placed", &canvasTransform());
    // The position has to be set before AddComponent<RectTransform>, since taking over an existing
    // position is what is checked.
    placed->transform().SetLocalPosition({-40, 30, 0});
    auto* rect = placed->AddComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-40, 30}));
    // The untouched defaults are centre anchors, a centre pivot and a 100 x 100 size: 640 - 40 -
    // 50 = 550 and 360 + 30 - 50 = 340.
    ExpectRect(rect->worldRect(), {550, 340, 100, 100});
}

TEST_F(UiTest, RatioFitterSizesToItsParent) {
    struct Case {
        RatioFitMode mode;
        float ratio;
        Rect expected;
    };
    // The ratio is width over height. Fitting 1:1 into 1280 x 720 gives 720 x 720 with 280 left on
    // either side, enveloping gives 1280 x 1280 with 280 hanging over above and below, and the
    // last two modes keep one side of the 100 x 100 rect and derive the other.
    for (const Case& c : {Case{RatioFitMode::FitInParent, 1.0f, {280, 0, 720, 720}},
                          Case{RatioFitMode::EnvelopeParent, 1.0f, {0, -280, 1280, 1280}},
                          Case{RatioFitMode::FitInParent, 4.0f, {0, 200, 1280, 320}},
                          Case{RatioFitMode::WidthControlsHeight, 2.0f, {590, 335, 100, 50}},
                          Case{RatioFitMode::HeightControlsWidth, 2.0f, {540, 310, 200, 100}}}) {
        // A new rect per case, so that a size set by one fitter cannot carry over into the next.
        RectTransform& rect = MakeRect("Background", canvasTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                       {100, 100});
        auto* fitter = rect.gameObject().AddComponent<RatioFitter>();
        fitter->SetAspectRatio(c.ratio);
        fitter->SetAspectMode(c.mode);
        SCOPED_TRACE(static_cast<int>(c.mode));
        ExpectRect(rect.worldRect(), c.expected);
    }
}

TEST_F(UiTest, WithoutACanvasTheReferenceSizeAtTheOriginIsTheParent) {
    GameObject* loose = GameObject::Create("Loose");
    auto* rect = loose->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    ExpectRect(rect->worldRect(), {0, 0, 1280, 720});
    EXPECT_THROW(rect->SetPivot({NAN, 0}), std::invalid_argument);
}

}  // namespace
