/*
 * Checks how an orthographic camera maps world points to screen pixels and back, and which camera
 * counts as the main one. The screen is 1280 x 720 unless a test changes it. Screen points have
 * their origin at the lower left, and their z is the distance in front of the camera, which is
 * what lets a point be converted back without loss.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/ui/Screen.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class CameraTest : public PresentationTest {
protected:
    Camera& MakeCamera(Vector3 position, float size) {
        GameObject* object = GameObject::Create("Main Camera");
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return *camera;
    }
};

TEST_F(CameraTest, WorldPointsLandOnTheScreenWhereTheCameraShowsThem) {
    Camera& camera = MakeCamera({10, 2, -10}, 5);
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f);
    // The size is half the view's height, so half the width is 5 * 1280 / 720, about 8.89. The
    // view therefore starts at x of about 1.11 and is 10 high.
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    const Rect view = camera.visibleRect();
    EXPECT_FLOAT_EQ(view.x, 10 - halfWidth);
    EXPECT_FLOAT_EQ(view.height, 10);

    const Vector3 centre = camera.WorldToScreenPoint({10, 2, 0});
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
    EXPECT_FLOAT_EQ(centre.z, 10);  // in front of the camera
    const Vector3 corner = camera.ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(corner.x, 10 - halfWidth, 1e-4);
    // The lower edge lies 5 below the camera's y of 2. A depth of 10 from z = -10 gives world z =
    // 0.
    EXPECT_NEAR(corner.y, -3, 1e-5);
    EXPECT_NEAR(corner.z, 0, 1e-6);

    // The screen point (0, 0, 0) is the lower left of the view at the camera's depth.
    EXPECT_NEAR(camera.ScreenToWorldPoint({0, 0, 0}).z, -10, 1e-6);

    // The points differ in depth, and the last lies well outside the view, so the conversion must
    // not clamp to the screen.
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{-3.5f, 7.25f, 2}, Vector3{123.4f, -56.7f, 0.5f}}) {
        const Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3);
        EXPECT_NEAR(back.y, world.y, 1e-3);
        EXPECT_NEAR(back.z, world.z, 1e-5);
    }
}

TEST_F(CameraTest, TheViewFollowsTheCameraAndTheScreen) {
    Camera& camera = MakeCamera({0, 0, 0}, 3);
    camera.transform().SetPosition({4, 0, 0});
    EXPECT_FLOAT_EQ(camera.WorldToScreenPoint({4, 0, 0}).x, 640);

    Screen::SetResolution(1024, 768);
    EXPECT_FLOAT_EQ(camera.aspect(), 1024.0f / 768.0f);
    // At 4:3 a size of 3 shows 4 units to each side, so (8, 3) is the upper right corner for a
    // camera at x = 4.
    EXPECT_FLOAT_EQ(camera.WorldToScreenPoint({4 + 4, 3, 0}).x, 1024);
    EXPECT_FLOAT_EQ(camera.WorldToScreenPoint({4 + 4, 3, 0}).y, 768);
    EXPECT_THROW(camera.SetOrthographicSize(0), std::invalid_argument);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({}, 5);
    Camera& second = MakeCamera({}, 5);
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    first.gameObject().SetActive(true);
    // Enabling the first camera again does not give it back its place: it now queues behind the
    // second, and becomes main only when that one is destroyed.
    EXPECT_EQ(Camera::main(), &second);
    engine.DestroyImmediate(&second.gameObject());
    EXPECT_EQ(Camera::main(), &first);
}

}  // namespace
