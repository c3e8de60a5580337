/*
 * Checks how a sprite swaps its picture for the one in a skin folder, and falls back to its own
 * when the skin has none. The path rule is tested alone first, then through SpriteRenderer with
 * small solid pictures on disk, and last with an Animator that changes the sprite frame by frame.
 * The sprite path and the skin are kept apart, and the picture shown is worked out from both, so
 * they can be set in either order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/SkinnedPicture.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using namespace platform::testing;

namespace {

// The skin is put in front of the last part of the path, and an extension stays at the end. A path
// without a slash gets the skin as its first folder. With no skin the path comes back unchanged,
// and an empty path stays empty whatever the skin.
TEST(SkinnedPicturePath, TheSkinIsAFolderJustAboveThePictureName) {
    EXPECT_EQ(SkinnedPicture::Path("Textures/Units/Sword/idle_0", "Level2"), "Textures/Units/Sword/Level2/idle_0");
    EXPECT_EQ(SkinnedPicture::Path("Textures/Units/Statue/idle_0.png", "statue3"), "Textures/Units/Statue/statue3/idle_0.png");
    EXPECT_EQ(SkinnedPicture::Path("idle_0", "Level2"), "Level2/idle_0");
    EXPECT_EQ(SkinnedPicture::Path("Textures/Units/Sword/idle_0", ""), "Textures/Units/Sword/idle_0");
    EXPECT_EQ(SkinnedPicture::Path("", "Level2"), "");
}

// The plain and the skinned idle_0 differ in colour and in width, so both pixels and sizes show
// which one is in use. idle_1 has no Level2 picture on purpose: it is the frame that must fall
// back.
class SkinTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        WriteSolid("Textures/Units/Sword/idle_0", 10, 10, kRed);
        WriteSolid("Textures/Units/Sword/Level2/idle_0", 20, 10, kBlue);
        WriteSolid("Textures/Units/Sword/idle_1", 10, 10, kRed);
    }
};

TEST_F(SkinTest, ASpriteShowsItsSkinsPictureWhereThereIsOneAndItsOwnElsewhere) {
    struct Case {
        const char* sprite;
        const char* skin;
        const char* picture;
    };
    // Covered are no skin, a skin with the picture, a skin without a folder, a skin whose folder
    // lacks this frame, a skin that is a parent-folder step, and a sprite without a path.
    const Case cases[] = {
        {"Textures/Units/Sword/idle_0", "", "Textures/Units/Sword/idle_0"},
        {"Textures/Units/Sword/idle_0", "Level2", "Textures/Units/Sword/Level2/idle_0"},
        {"Textures/Units/Sword/idle_0", "Level3", "Textures/Units/Sword/idle_0"},
        {"Textures/Units/Sword/idle_1", "Level2", "Textures/Units/Sword/idle_1"},
        {"Textures/Units/Sword/idle_0", "..", "Textures/Units/Sword/idle_0"},
        {"", "Level2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sprite << " in \"" << c.skin << "\"");
        // Either order of setting them gives the same picture.
        SpriteRenderer& skinFirst = MakeSprite("", {0, 0, 0});
        skinFirst.SetSkin(c.skin);
        skinFirst.SetSprite(c.sprite);
        SpriteRenderer& spriteFirst = MakeSprite(c.sprite, {0, 0, 0});
        spriteFirst.SetSkin(c.skin);
        EXPECT_EQ(skinFirst.picture(), c.picture);
        EXPECT_EQ(spriteFirst.picture(), c.picture);
        EXPECT_EQ(spriteFirst.sprite(), c.sprite) << "the sprite keeps the path it was given";
    }
}

TEST_F(SkinTest, TheSkinsPictureIsDrawnAtItsOwnSizeAndTakingTheSkinOffRestoresTheLook) {
    SpriteRenderer& sprite = MakeSprite("Textures/Units/Sword/idle_0", {0, 0, 0});
    sprite.SetSkin("Level2");
    EXPECT_EQ(sprite.pictureSize(), (Vector2{20, 10}));
    Render();
    EXPECT_TRUE(Near(At(0.5f, 0.2f), kBlue));
    // At 10 pixels per unit, 20 pixels reach from -1 to 1, so -0.9 is covered. The plain picture
    // reaches from -0.5 to 0.5, which is why the same point shows the background once the skin is
    // off.
    EXPECT_TRUE(Near(At(-0.9f, 0.2f), kBlue)) << "the skinned picture is 2 units wide";

    sprite.SetSkin("");
    EXPECT_EQ(sprite.pictureSize(), (Vector2{10, 10}));
    Render();
    EXPECT_TRUE(Near(At(0.2f, 0.2f), kRed));
    EXPECT_TRUE(Near(At(-0.9f, 0.2f), kBackground));
}

TEST_F(SkinTest, AnAnimatorsFramesFollowTheSkinOfItsSprite) {
    auto controller = std::make_shared<AnimatorController>("Animators/Sword");
    // Two frames at 10 per second last 0.1 seconds each, and the state loops: one step of 0.1
    // gives idle_1, the next wraps round to idle_0.
    controller->AddState("Idle", AnimatorState{{"Textures/Units/Sword/idle_0", "Textures/Units/Sword/idle_1"}, 10.0f, true});
    SpriteRenderer& sprite = MakeSprite("", {0, 0, 0});
    sprite.SetSkin("Level2");
    auto* animator = sprite.gameObject().AddComponent<Animator>();
    animator->SetRuntimeController(controller);
    // The first frame is shown as soon as the controller is set, before any time has passed, and
    // it already follows the skin that was set while the sprite was empty.
    EXPECT_EQ(sprite.picture(), "Textures/Units/Sword/Level2/idle_0");
    animator->Advance(0.1f);
    EXPECT_EQ(sprite.picture(), "Textures/Units/Sword/idle_1") << "a frame the skin lacks shows the kind's own";
    animator->Advance(0.1f);
    EXPECT_EQ(sprite.picture(), "Textures/Units/Sword/Level2/idle_0");
    Render();
    EXPECT_TRUE(Near(At(0.5f, 0.2f), kBlue));
}

}  // namespace
