/*
 * Checks how background layers shift sideways with the main camera. After a frame a layer's world
 * x is its starting x plus its factor times the camera's x, so 0 stays fixed in the world and 1
 * moves along with the camera. Tests place a camera and layers, move the camera, and run a frame
 * before reading positions, as the shift is applied while a frame runs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/PresentationTestSupport.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class ParallaxLayerTest : public PresentationTest {
protected:
    Transform& MakeCamera(Vector3 at) {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform().SetPosition(at);
        eye->AddComponent<Camera>();
        return eye->transform();
    }

    // A layer at world (x, 2, 30) under a parent placed at x = 5, as the battle parents them.
    ParallaxLayer& MakeLayer(float factor, float x = 3.0f) {
        // The parent's offset makes world and local x differ: a layer at world x = 3 has local x =
        // -2. Mixing up the two would put the results 5 units off.
        GameObject* parent = GameObject::Create("BackgroundLayers");
        parent->transform().SetPosition({5, 0, 0});
        GameObject* layer = GameObject::Create("far1", &parent->transform());
        layer->transform().SetPosition({x, 2, 30});
        auto* parallax = layer->AddComponent<ParallaxLayer>();
        parallax->SetFactor(factor);
        return *parallax;
    }
};

TEST_F(ParallaxLayerTest, FartherLayersFollowTheCameraByTheirShareOfItsMove) {
    Transform& camera = MakeCamera({0, 4, -10});
    ParallaxLayer& fixed = MakeLayer(0.0f);
    ParallaxLayer& far = MakeLayer(0.3f);
    ParallaxLayer& sky = MakeLayer(1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(far.transform().position().x, 3.0f) << "the camera has not moved";

    camera.SetPosition({10, 4, -10});
    Step(1);
    EXPECT_FLOAT_EQ(fixed.transform().position().x, 3.0f);
    // 3 + 0.3 * 10 = 6, while the layer with factor 1 moves the full 10 from 3 to 13.
    EXPECT_FLOAT_EQ(far.transform().position().x, 6.0f);
    EXPECT_FLOAT_EQ(sky.transform().position().x, 13.0f) << "a factor of 1 keeps its place on screen";
    EXPECT_EQ(far.transform().position().y, 2.0f);
    EXPECT_EQ(far.transform().position().z, 30.0f) << "only x follows the camera";

    camera.SetPosition({-4, 0, -10});
    Step(1);
    // The camera's y changes here too, but only its x of -4 counts: 3 - 0.3 * 4 = 1.8.
    EXPECT_FLOAT_EQ(far.transform().position().x, 3.0f - 1.2f) << "it follows back, from where it started";
}

TEST_F(ParallaxLayerTest, ALayerStartsWhereItIsWhenTheCameraIsAlreadyAway) {
    MakeCamera({8, 0, -10});
    ParallaxLayer& far = MakeLayer(0.5f, 1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(far.startX(), 1.0f);
    // The shift is measured from a camera x of zero, not from where the camera stood when the
    // layer appeared: 1 + 0.5 * 8 = 5. The recorded start stays at 1.
    EXPECT_FLOAT_EQ(far.transform().position().x, 5.0f);
}

TEST_F(ParallaxLayerTest, WithoutACameraALayerStaysPutAndABadFactorIsRefused) {
    ParallaxLayer& far = MakeLayer(0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(far.transform().position().x, 3.0f);
    EXPECT_THROW(far.SetFactor(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(far.SetFactor(std::numeric_limits<float>::infinity()), std::invalid_argument);
    // A refused value must leave the earlier factor in place.
    EXPECT_FLOAT_EQ(far.factor(), 0.5f);
}

}  // namespace
