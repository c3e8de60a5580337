/*
 * Sets up sprites in a small world, renders frames off screen and reads single pixels back to
 * check where each picture lands, what it covers and how it is coloured. A test writes its
 * pictures to the asset folder, makes sprites that name them, calls Render and then probes the
 * frame, by output pixel with Pixel or by world point with At. Tables of cases drive the depth and
 * mirroring tests. The later tests render several frames, or swap the renderer, to look at what is
 * kept between draws: loaded pictures, placeholders, prepared copies and logged errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlTextureCache.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using namespace platform::testing;

namespace {

// One expected colour at a point in world units, which is handed to At and not to Pixel.
struct Probe {
    float x;
    float y;
    SDL_Color color;
};

// World y points up and output y down. With 10 pixels per unit and the origin at (100, 50), a
// world point (x, y) lands at (100 + 10x, 50 - 10y).
TEST_F(RenderTest, SpritesCoverExactlyTheirPictureWhereTheyStand) {
    WriteSolid("Red", 20, 10, kRed);    // 2 x 1 units, centred on the origin: pixels [90, 110) x [45, 55)
    WriteSolid("Blue", 10, 10, kBlue);  // 1 x 1 from (6, 3): pixels [160, 170) x [10, 20)
    MakeSprite("Red", {0, 0, 0});
    MakeSprite("Blue", {6, 3, 0}).SetPivot({0, 0});
    // Two ways of not being drawn: a disabled component and an inactive object. If they were drawn
    // they would cover pixels (40, 50) and (40, 20), which the last two probes expect to be black.
    MakeSprite("Blue", {-6, 0, 0}).SetEnabled(false);
    MakeSprite("Blue", {-6, 3, 0}).gameObject().SetActive(false);
    Render();

    // The probes take the first and last pixel inside each sprite and the nearest pixel outside on
    // each of its four sides, so a shift or growth of a single pixel fails.
    const std::vector<std::tuple<int, int, SDL_Color>> probes{
        {90, 45, kRed},    {109, 54, kRed},   {89, 50, kBlack}, {110, 50, kBlack}, {100, 44, kBlack},
        {100, 55, kBlack}, {160, 10, kBlue},  {169, 19, kBlue}, {159, 15, kBlack}, {170, 15, kBlack},
        {165, 9, kBlack},  {165, 20, kBlack}, {40, 50, kBlack}, {40, 20, kBlack}};
    for (const auto& [x, y, color] : probes) EXPECT_TRUE(Near(Pixel(x, y), color)) << "pixel " << x << ", " << y;

    // The camera shows what is in front of it: moved onto the blue sprite, it is in the middle.
    camera->transform().SetPosition({6, 0, -10});
    // With the camera at x = 6, a world x lands at 100 + 10(x - 6). Blue's left edge at 6 moves
    // from column 160 to 100, and red's centre at 0 moves to column 40. Rows stay as they were,
    // since the camera's y is 0.
    Render();
    EXPECT_TRUE(Near(Pixel(100, 10), kBlue));
    EXPECT_TRUE(Near(Pixel(109, 19), kBlue));
    EXPECT_TRUE(Near(Pixel(160, 10), kBlack));
    EXPECT_TRUE(Near(Pixel(40, 50), kRed));
}

// Sorting order decides first, then the smaller z, then the later place in the hierarchy. In the
// cases decided by z or by sorting order, the hierarchy on its own would give the other colour, so
// they cannot pass by creation order alone.
struct DepthCase {
    const char* label;
    float redZ;
    float blueZ;
    int redOrder;
    int blueOrder;
    bool redFirstInHierarchy;
    SDL_Color front;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failing case is printed as raw bytes instead of its label.
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.label; }

// The parameter interface supplies GetParam, and each case gets a fixture object of its own.
class DepthOrderTest : public RenderTest, public ::testing::WithParamInterface<DepthCase> {};

// Both sprites have the same size and place, so one covers the other entirely and a single probe
// tells which is in front.
TEST_P(DepthOrderTest, TheFrontSpriteIsTheNearerOne) {
    const DepthCase& c = GetParam();
    WriteSolid("Red", 10, 10, kRed);
    WriteSolid("Blue", 10, 10, kBlue);
    auto make = [&](const char* picture, float z, int order) { MakeSprite(picture, {0, 0, z}).SetSortingOrder(order); };
    if (c.redFirstInHierarchy) {
        make("Red", c.redZ, c.redOrder);
        make("Blue", c.blueZ, c.blueOrder);
    } else {
        make("Blue", c.blueZ, c.blueOrder);
        make("Red", c.redZ, c.redOrder);
    }
    Render();
    // The origin lies on the border between pixels. An offset of 0.05 units is half a pixel, which
    // puts the probe in the middle of one.
    EXPECT_TRUE(Near(At(0.05f, 0.05f), c.front));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepthOrderTest,
    ::testing::Values(DepthCase{"a larger z is further back", 1, 0, 0, 0, false, kBlue},
                      DepthCase{"a smaller z is in front whatever the hierarchy", -1, 0, 0, 0, true, kRed},
                      DepthCase{"at the same depth the later object is in front", 0, 0, 0, 0, true, kBlue},
                      DepthCase{"at the same depth the other way round", 0, 0, 0, 0, false, kRed},
                      DepthCase{"a higher sorting order beats depth", 5, 0, 1, 0, true, kRed}));

// The picture is mirrored when an odd number of these apply: flipX, a negative own x scale, a
// negative parent x scale. Two of them cancel out.
struct FlipCase {
    const char* label;
    bool flipX;
    float scaleX;
    float parentScaleX;
    Vector2 pivot;
    std::vector<Probe> probes;
};

void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.label; }

class FlipTest : public RenderTest, public ::testing::WithParamInterface<FlipCase> {};

// The picture is 2 x 1 units: its left half red, its right half blue.
TEST_P(FlipTest, APictureFacesTheWayItsFlipsAndScalesSay) {
    const FlipCase& c = GetParam();
    WriteHalves("Halves", 20, 10);
    GameObject* parent = GameObject::Create("Unit");
    parent->transform().SetLocalScale({c.parentScaleX, 1, 1});
    // Being a child of the scaled parent, the sprite is drawn with the product of both x scales,
    // so a parent scale of -1 mirrors it although its own scale is 1.
    SpriteRenderer& sprite = MakeSprite("Halves", {0, 0, 0}, &parent->transform());
    sprite.transform().SetLocalScale({c.scaleX, 1, 1});
    sprite.SetFlipX(c.flipX);
    sprite.SetPivot(c.pivot);
    Render();
    for (const Probe& p : c.probes) EXPECT_TRUE(Near(At(p.x, p.y), p.color)) << "at x = " << p.x;
}

// Pivots are fractions of the picture, counted from its lower left corner: x = 0 is the left edge
// and 0.5 the middle.
const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kLeftEdge{0.0f, 0.5f};

// Flipping mirrors about the pivot and not about the picture's middle. With the pivot on the left
// edge the picture covers x from 0 to 2 unflipped and from -2 to 0 flipped: red stays next to the
// pivot at -0.5, blue is at -1.5, and 0.5 is empty. At twice the width the centred picture covers
// -2 to 2, so 1.9 is still blue and 2.1 is black.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlipTest,
    ::testing::Values(
        FlipCase{"as drawn", false, 1, 1, kCentre, {{-0.5f, 0, kRed}, {0.5f, 0, kBlue}, {-1.1f, 0, kBlack}}},
        FlipCase{"flipped", true, 1, 1, kCentre, {{-0.5f, 0, kBlue}, {0.5f, 0, kRed}}},
        FlipCase{"a negative x scale", false, -1, 1, kCentre, {{-0.5f, 0, kBlue}, {0.5f, 0, kRed}}},
        FlipCase{"a negative x scale on the parent", false, 1, -1, kCentre, {{-0.5f, 0, kBlue}, {0.5f, 0, kRed}}},
        FlipCase{
            "a flip and a negative scale undo each other", true, -1, 1, kCentre, {{-0.5f, 0, kRed}, {0.5f, 0, kBlue}}},
        FlipCase{"flipped about a pivot on its left edge",
                 true,
                 1,
                 1,
                 kLeftEdge,
                 {{-1.5f, 0, kBlue}, {-0.5f, 0, kRed}, {0.5f, 0, kBlack}}},
        FlipCase{
            "scaled twice as wide", false, 2, 1, kCentre, {{-1.9f, 0, kRed}, {1.9f, 0, kBlue}, {2.1f, 0, kBlack}}}));

TEST_F(RenderTest, ATurnedSpriteTurnsItsPicture) {
    WriteHalves("Halves", 20, 10);
    MakeSprite("Halves", {0, 0, 0}).transform().SetLocalEulerAngles({0, 0, 90});
    Render();
    // A quarter turn anticlockwise puts the left (red) half at the bottom.
    EXPECT_TRUE(Near(At(0.05f, -0.5f), kRed));
    EXPECT_TRUE(Near(At(0.05f, 0.5f), kBlue));
    // Turned, the picture covers x from -0.5 to 0.5 and y from -1 to 1. The point at -0.8 would be
    // covered if it had not turned.
    EXPECT_TRUE(Near(At(-0.8f, 0.05f), kBlack));
    EXPECT_TRUE(Near(At(0.05f, 1.1f), kBlack));
}

TEST_F(RenderTest, ColourTintsAndAlphaBlendsOverWhatIsBehind) {
    WriteSolid("White", 10, 10, kWhite);
    WriteSolid("Blue", 40, 10, kBlue);
    struct Case {
        Color color;
        SDL_Color seen;
    };
    // The sprite's colour multiplies the picture and its alpha mixes the result with what lies
    // behind. White at alpha 0.5 over blue gives 0.5 * 255 = 128 in red and green, while blue
    // stays at 255. At alpha 0 only the blue remains.
    const std::vector<Case> cases{
        {{0, 1, 0, 1}, kGreen}, {{1, 1, 1, 0.5f}, {128, 128, 255, 255}}, {{1, 0, 0, 0}, kBlue}};
    // Four units wide, it covers x from -2 to 2, which is just what the three white sprites at
    // -1.5, 0 and 1.5 cover together.
    MakeSprite("Blue", {0, 0, 1});  // behind all of them
    for (size_t i = 0; i < cases.size(); ++i) {
        MakeSprite("White", {-1.5f + 1.5f * static_cast<float>(i), 0, 0}).SetColor(cases[i].color);
    }
    Render();
    for (size_t i = 0; i < cases.size(); ++i) {
        // The allowance of 4 leaves room for rounding in the blend.
        EXPECT_TRUE(Near(At(-1.5f + 1.5f * static_cast<float>(i) + 0.05f, 0.05f), cases[i].seen, 4)) << "case " << i;
    }
}

TEST_F(RenderTest, SlicedKeepsItsBordersAndTiledRepeats) {
    // An 8-pixel picture with a 2-pixel red frame round a blue middle; borders are a quarter of it.
    WritePainted("Frame", 8, 8, [](int x, int y) { return x < 2 || y < 2 || x >= 6 || y >= 6 ? kRed : kBlue; });
    WriteHalves("Halves", 10, 10);
    // With its pivot at the lower left corner the sprite covers x from -8 to -4 and y from -4 to
    // -2. Two border pixels are 0.2 units, so the blue middle starts at -7.8. Plain stretching
    // would make the frame a quarter of 4 units wide, and the probe at -7.7 would be red.
    SpriteRenderer& sliced = MakeSprite("Frame", {-8, -4, 0});
    sliced.SetPivot({0, 0});
    sliced.SetDrawMode(SpriteDrawMode::Sliced);
    sliced.SetSize({4, 2});
    SpriteRenderer& tiled = MakeSprite("Halves", {2, 0, 0});
    tiled.SetPivot({0, 0});
    tiled.SetDrawMode(SpriteDrawMode::Tiled);
    // The picture is one unit wide, red then blue, and repeats from x = 2. The size of 2.5 cuts
    // the third copy after its red half: 4.25 is still red and 4.75 lies beyond the sprite.
    tiled.SetSize({2.5f, 1});
    Render();

    // The frame stays 0.2 units wide however far the sprite is stretched.
    for (const Probe& p : std::vector<Probe>{{-7.9f, -3, kRed},
                                             {-7.7f, -3, kBlue},
                                             {-6, -3, kBlue},
                                             {-4.1f, -3, kRed},
                                             {-6, -3.9f, kRed},
                                             {-6, -2.1f, kRed},
                                             {-3.9f, -3, kBlack}}) {
        EXPECT_TRUE(Near(At(p.x, p.y), p.color)) << "sliced at (" << p.x << ", " << p.y << ")";
    }
    for (const Probe& p : std::vector<Probe>{{2.25f, 0.5f, kRed},
                                             {2.75f, 0.5f, kBlue},
                                             {3.25f, 0.5f, kRed},
                                             {3.75f, 0.5f, kBlue},
                                             {4.25f, 0.5f, kRed},
                                             {4.75f, 0.5f, kBlack}}) {
        EXPECT_TRUE(Near(At(p.x, p.y), p.color)) << "tiled at x = " << p.x;
    }
}

TEST_F(RenderTest, AMissingPictureShowsTheMagentaPlaceholderAndIsReportedOnce) {
    // The capture has to exist before the first Render, since that is when the pictures are looked
    // for and the errors are logged.
    ScopedLogCapture log;
    // This file exists and begins like a PNG but cannot be decoded, whereas Textures/Nowhere has
    // no file at all. Both kinds of failure must end in the placeholder.
    WriteAsset("Textures/Broken.png", "\x89PNG\r\n\x1a\nthis is no picture");
    MakeSprite("Textures/Nowhere", {-5, 0, 0});
    MakeSprite("Textures/Broken", {5, 0, 0});
    Render();
    // The second frame would log the errors again if a failed picture were tried anew on each
    // draw.
    Render();

    // Drawn at the placeholder's size: 32 pixels at 10 pixels per unit.
    const float half = static_cast<float>(SdlTextureCache::kPlaceholderPixels) / 10.0f / 2.0f;
    // Half the placeholder is 32 / 10 / 2 = 1.6 units, so the probes lie at 1.55, just inside its
    // right edge, and at 1.7, just outside.
    for (float x : {-5.0f, 5.0f}) {
        EXPECT_TRUE(Near(At(x, 0.05f), kMagenta)) << x;
        EXPECT_TRUE(Near(At(x + half - 0.05f, 0.05f), kMagenta)) << x;
        EXPECT_TRUE(Near(At(x + half + 0.1f, 0.05f), kBlack)) << x;
    }
    // Only lines that mention the placeholder count, so an unrelated error cannot upset the
    // number. The expected order is the one in which the sprites were made.
    std::vector<std::string> pictureErrors;
    for (const auto& line : log.sink().texts("error")) {
        if (line.find("placeholder") != std::string::npos) pictureErrors.push_back(line);
    }
    ASSERT_EQ(pictureErrors.size(), 2u);
    EXPECT_NE(pictureErrors[0].find("Textures/Nowhere"), std::string::npos) << pictureErrors[0];
    EXPECT_NE(pictureErrors[1].find("Textures/Broken"), std::string::npos) << pictureErrors[1];
}

TEST_F(RenderTest, PicturesNotDrawnForAWhileAreFreedAndLoadTheSameAgain) {
    WriteSolid("Red", 20, 10, kRed);
    WriteSolid("Blue", 10, 10, kBlue);
    SpriteRenderer& red = MakeSprite("Red", {0, 0, 0});
    MakeSprite("Blue", {6, 3, 0});
    ScopedLogCapture log;
    Render();
    SdlTextureCache& pictures = renderer->pictures();
    // The ids are copied out as numbers, so they can still be compared once a picture has been
    // freed. The test relies on a reloaded picture getting a different id.
    const std::uint64_t redId = pictures.Picture("Red").id;
    const std::uint64_t blueId = pictures.Picture("Blue").id;
    // No sprite uses this name. Asking the cache for it here is what logs the single error counted
    // below.
    const std::uint64_t missingId = pictures.Picture("Textures/Nowhere").id;

    red.SetEnabled(false);
    // The bound is inclusive, so this draws kIdleFrames + 1 frames without the red sprite, one
    // more than the idle limit.
    for (long long frame = 0; frame <= SdlTextureCache::kIdleFrames; ++frame) Render();
    EXPECT_EQ(pictures.Picture("Blue").id, blueId) << "drawn every frame, so kept";
    EXPECT_EQ(pictures.Picture("Textures/Nowhere").id, missingId) << "a placeholder stays";
    EXPECT_EQ(log.sink().texts("error").size(), 1u) << "and its picture is reported once";

    red.SetEnabled(true);
    // Drawing comes before the cache is asked, so the sprite itself has to bring its picture back.
    Render();
    const SdlImage& again = pictures.Picture("Red");
    EXPECT_NE(again.id, redId) << "freed after the idle frames, so loaded again";
    EXPECT_EQ(again.width, 20);
    EXPECT_TRUE(Near(At(0.5f, 0.25f), kRed));
}

TEST_F(RenderTest, PreparedCopiesDrawWhatDirectDrawingDraws) {
    // Flips, tints and scales go through copies prepared at the drawn size; with no budget for
    // them every draw goes straight to SDL. Both must give the same frame.
    WriteHalves("Halves", 20, 10);
    WriteSolid("Grey", 10, 10, {120, 120, 120, 255});
    MakeSprite("Halves", {-6, 3, 0}).SetFlipX(true);
    MakeSprite("Halves", {-2, 3, 0}).SetColor({1, 0.5f, 0.25f, 0.75f});
    MakeSprite("Halves", {3, 3, 0}).SetFlipY(true);
    MakeSprite("Grey", {-5, -2, 0}).transform().SetLocalScale({3, 1.5f, 1});
    MakeSprite("Grey", {4, -2, 0}).SetColor({0.2f, 1, 1, 0.5f});
    Render();
    // Without this check the comparison could pass with both frames drawn directly, and so prove
    // nothing.
    EXPECT_GT(renderer->painter().stats().preparedCopies, 0u);
    // Pixels are stored row by row, so (x, y) is found again at y * kWidth + x.
    std::vector<SDL_Color> prepared;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) prepared.push_back(Pixel(x, y));
    }

    // The engine is given a plain pointer to its backend, so it must let go before the assignment
    // below releases the old renderer.
    engine.SetRenderBackend(nullptr);
    renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    // The budget has to be zero before the first frame of the new renderer, or that frame could
    // already prepare copies.
    renderer->painter().SetPreparePixelsPerFrame(0);
    engine.SetRenderBackend(renderer.get());
    Render();
    EXPECT_EQ(renderer->painter().stats().preparedCopies, 0u);
    // Differences are counted and checked once, so a bad frame gives one failure with a number
    // instead of one for each pixel.
    int different = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!Near(Pixel(x, y), prepared[static_cast<size_t>(y * kWidth + x)], 4)) ++different;
        }
    }
    EXPECT_EQ(different, 0);
}

TEST_F(RenderTest, AFrameIsSavedAsAPng) {
    WriteSolid("Red", 10, 10, kRed);
    MakeSprite("Red", {0, 0, 0});
    Render();
    const auto file = assets_ / "frame.png";
    ASSERT_TRUE(renderer->SaveFramePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, kWidth);
    EXPECT_EQ(loaded->h, kHeight);
    // Converting to a known layout of 4 bytes per pixel makes the lookup below independent of how
    // the PNG was decoded. The pitch is in bytes, so 50 * pitch / 4 + 100 is the index of pixel
    // (100, 50).
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Color centre{};
    SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[50 * rgba->pitch / 4 + 100], rgba->format, &centre.r, &centre.g,
                &centre.b, &centre.a);
    EXPECT_TRUE(Near(centre, kRed));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // Opened only after the successful save, so the one error it holds belongs to the save into a
    // folder that does not exist.
    ScopedLogCapture log;
    EXPECT_FALSE(renderer->SaveFramePng(assets_ / "no such folder" / "frame.png"));
    ASSERT_EQ(log.sink().texts("error").size(), 1u);
    EXPECT_NE(log.sink().texts("error")[0].find("no such folder"), std::string::npos);
}

TEST_F(RenderTest, WithoutACameraOnlyTheBackgroundIsCleared) {
    WriteSolid("Red", 10, 10, kRed);
    MakeSprite("Red", {0, 0, 0});
    // The background colour belongs to the camera. It shows at (5, 5), away from the sprite, while
    // the camera is active; once the camera is inactive even the sprite's own pixel is black.
    camera->SetBackgroundColor({0, 0, 1, 1});
    Render();
    EXPECT_TRUE(Near(Pixel(5, 5), kBlue));
    camera->gameObject().SetActive(false);
    Render();
    EXPECT_TRUE(Near(Pixel(100, 50), kBlack));
    // Columns run from 0 to kWidth - 1, so kWidth is the first one out of range.
    EXPECT_THROW(renderer->PixelAt(kWidth, 0), std::out_of_range);
}

}  // namespace
