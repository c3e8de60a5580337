/*
 * Checks the size and place a sprite takes in the world, and the look-up of picture sizes it
 * starts from. Test pictures are written to disk, a sprite is pointed at them, and its bounds are
 * compared with values worked out by hand from pixels, pixels per unit, pivot, flips and the
 * object's transform. The last test asks PictureSizes directly about files that are missing,
 * damaged or replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

struct BoundsCase {
    const char* label;
    Vector2 pivot;
    bool flipX;
    bool flipY;
    Vector3 scale;
    float rotation;
    Rect expected;
};

// GoogleTest finds this function through the type's namespace and prints the label in place of the
// raw bytes of the case.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.label; }

class SpriteBoundsTest : public PresentationTest, public ::testing::WithParamInterface<BoundsCase> {};

// A 200 x 100 picture at 100 pixels per unit is 2 x 1 units, placed at (3, 4).
TEST_P(SpriteBoundsTest, BoundsComeFromThePicturesPixelsAndTheTransform) {
    const BoundsCase& c = GetParam();
    WritePicture("Textures/Units/Shield", 200, 100);
    GameObject* object = GameObject::Create("Shield");
    object->transform().SetLocalPosition({3, 4, 0});
    object->transform().SetLocalScale(c.scale);
    object->transform().SetLocalEulerAngles({0, 0, c.rotation});
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Textures/Units/Shield");
    sprite->SetPivot(c.pivot);
    sprite->SetFlipX(c.flipX);
    sprite->SetFlipY(c.flipY);

    // This is the size in pixels of the file itself, so it stays 200 x 100 whatever the scale,
    // rotation or pivot of the case.
    EXPECT_EQ(sprite->pictureSize(), (Vector2{200, 100}));
    const Rect b = sprite->bounds();
    // Compared with a small tolerance, since turning by 90 degrees goes through floating-point
    // arithmetic.
    EXPECT_NEAR(b.x, c.expected.x, 1e-5);
    EXPECT_NEAR(b.y, c.expected.y, 1e-5);
    EXPECT_NEAR(b.width, c.expected.width, 1e-5);
    EXPECT_NEAR(b.height, c.expected.height, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBoundsTest,
    ::testing::Values(BoundsCase{"centred", {0.5f, 0.5f}, false, false, {1, 1, 1}, 0, {2, 3.5f, 2, 1}},
                      BoundsCase{"lower-left pivot", {0, 0}, false, false, {1, 1, 1}, 0, {3, 4, 2, 1}},
                      BoundsCase{"flipped about the pivot", {0, 0}, true, true, {1, 1, 1}, 0, {1, 3, 2, 1}},
                      BoundsCase{"scaled", {0, 0}, false, false, {2, 3, 1}, 0, {3, 4, 4, 3}},
                      BoundsCase{"mirrored by a negative scale", {0, 0}, false, false, {-1, 1, 1}, 0, {1, 4, 2, 1}},
                      BoundsCase{"turned a quarter", {0.5f, 0.5f}, false, false, {1, 1, 1}, 90, {2.5f, 3, 1, 2}}));

TEST_F(PresentationTest, PixelsPerUnitAndSlicedSizesSetTheDrawnSize) {
    WritePicture("Textures/UI/health_bar_green", 64, 8);
    auto* sprite = GameObject::Create("Bar")->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Textures/UI/health_bar_green");
    sprite->SetPixelsPerUnit(32);
    // 64 / 32 = 2 units wide and 8 / 32 = 0.25 units high.
    EXPECT_EQ(sprite->size(), (Vector2{2, 0.25f}));

    sprite->SetSize({0.5f, 0.25f});  // ignored while the picture is drawn at its own size
    EXPECT_EQ(sprite->size(), (Vector2{2, 0.25f}));
    // The size set earlier was kept, not dropped: it takes effect as soon as the mode is Sliced.
    sprite->SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite->size(), (Vector2{0.5f, 0.25f}));
    EXPECT_THROW(sprite->SetPixelsPerUnit(0), std::invalid_argument);
    EXPECT_THROW(sprite->SetSize({-1, 1}), std::invalid_argument);
}

TEST_F(PresentationTest, PictureSizesOfMissingAndDamagedFiles) {
    ScopedLogCapture log;
    EXPECT_FALSE(PictureSizes::PixelSize("Textures/Nowhere").has_value());
    EXPECT_FALSE(PictureSizes::PixelSize("").has_value());
    EXPECT_FALSE(PictureSizes::PixelSize("../outside").has_value());
    // A picture that is not there is an ordinary answer, told by the empty optional alone, so
    // nothing is logged.
    EXPECT_TRUE(log.sink().texts("error").empty());

    // The file begins with the PNG signature but has no valid content after it, so it is found and
    // then fails to be read, unlike the missing files above.
    WriteAsset("Textures/Broken.png", "\x89PNG\r\n\x1a\nnot really");
    EXPECT_FALSE(PictureSizes::PixelSize("Textures/Broken").has_value());
    EXPECT_FALSE(PictureSizes::PixelSize("Textures/Broken").has_value());
    const auto errors = log.sink().texts("error");
    ASSERT_EQ(errors.size(), 1u);  // reported once, not on every look-up
    EXPECT_NE(errors[0].find("Textures/Broken"), std::string::npos) << errors[0];

    // A picture replaced on disk is read again.
    WritePicture("Textures/Broken", 16, 24);
    // The earlier failure for this path must not stick: the same name now gives the size of the
    // new file.
    EXPECT_EQ(PictureSizes::PixelSize("Textures/Broken"), (Vector2{16, 24}));
}

}  // namespace
