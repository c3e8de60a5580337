/*
 * Checks where a camera that follows a target ends up, and that the same setup can be loaded from
 * a template. The fixture builds a target and a camera with a follower limited to x from -4 to 12.
 * A test moves the target or changes a setting, then lets time pass and reads the camera's
 * position back. Time passes either through Step, which runs whole engine frames, or through
 * Follow, which takes the elapsed seconds directly. The template test uses the plain base fixture
 * instead, so the only camera there is the loaded one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollower.h"
#include "platform/input/CameraPanner.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TemplateError.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class CameraFollowerTest : public PresentationTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the screen and prepares the engine in
        // which the objects below are created.
        PresentationTest::SetUp();
        target = GameObject::Create("PanTarget");
        GameObject* eye = GameObject::Create("Main Camera");
        // The start height of 1 and depth of -10 are what the tests later expect to find
        // unchanged, or to measure from.
        eye->transform().SetPosition({0, 1, -10});
        eye->AddComponent<Camera>();
        follower = eye->AddComponent<CameraFollower>();
        follower->SetPanTarget(&target->transform());
        follower->SetMinScrollX(-4);
        follower->SetMaxScrollX(12);
    }
    Vector3 CameraAt() const { return follower->transform().position(); }

    GameObject* target = nullptr;
    CameraFollower* follower = nullptr;
};

TEST_F(CameraFollowerTest, TheCameraFollowsTheTargetSidewaysWithinTheScrollLimits) {
    struct Case {
        float targetX;
        float cameraX;
    };
    // One target inside the limits, one exactly on each limit and one far beyond each. A target at
    // -20 leaves the camera at -4, and one at 50 leaves it at 12. One frame is enough to arrive,
    // since no sharpness is set.
    for (const Case c : {Case{3, 3}, Case{-4, -4}, Case{-20, -4}, Case{12, 12}, Case{50, 12}}) {
        target->transform().SetPosition({c.targetX, 0, 0});
        Step(1);
        EXPECT_FLOAT_EQ(CameraAt().x, c.cameraX) << "target at " << c.targetX;
        EXPECT_FLOAT_EQ(CameraAt().y, 1) << "no vertical influence";
        EXPECT_FLOAT_EQ(CameraAt().z, -10);
    }
}

TEST_F(CameraFollowerTest, VerticalInfluenceMovesTheCameraPartOfTheWayToTheTargetsHeight) {
    follower->SetVerticalInfluence(0.25f);
    target->transform().SetPosition({0, 9, 0});
    Step(1);
    // The camera started at height 1 and the target is 8 higher, so a quarter of the way gives 3.
    EXPECT_FLOAT_EQ(CameraAt().y, 1 + (9 - 1) * 0.25f);
    // Back at the camera's starting height the offset is zero, so y must be exactly 1. Measuring
    // from the height of 3 reached before would give 3 + (1 - 3) * 0.25 = 2.5 instead.
    target->transform().SetPosition({0, 1, 0});
    Step(1);
    EXPECT_FLOAT_EQ(CameraAt().y, 1) << "measured from where the camera started, not from where it got to";
}

TEST_F(CameraFollowerTest, ASharpFollowerClosesThatShareOfTheDistanceEachSecond) {
    follower->SetFollowSharpness(2.0f);
    target->transform().SetPosition({10, 0, 0});
    // Calling Follow directly allows a step of half a second, far longer than the 1/64 s frame of
    // Step.
    follower->Follow(0.5f);
    // The approach is exponential: sharpness 2 over 0.5 s leaves e^-1 of the distance, so the
    // camera has covered about 6.32 of the 10 units.
    EXPECT_NEAR(CameraAt().x, 10 * (1 - std::exp(-1.0f)), 1e-4);
    for (int i = 0; i < 100; ++i) follower->Follow(0.5f);
    EXPECT_NEAR(CameraAt().x, 10, 1e-4);
    EXPECT_THROW(follower->SetFollowSharpness(-1), std::invalid_argument);
    // NaN compares false with every number, so it has to be refused when set rather than left to
    // the clamping.
    EXPECT_THROW(follower->SetMinScrollX(NAN), std::invalid_argument);
}

TEST_F(CameraFollowerTest, CrossedLimitsKeepTheCameraAtTheLowerOneAndAreReportedOnce) {
    ScopedLogCapture log;
    follower->SetMinScrollX(5);
    // With the minimum at 5 and the maximum at 2 no position satisfies both. The setters accept
    // this order without throwing.
    follower->SetMaxScrollX(2);
    target->transform().SetPosition({0, 0, 0});
    // Three frames meet the same crossed limits, which is what makes the single error below
    // meaningful.
    Step(3);
    EXPECT_FLOAT_EQ(CameraAt().x, 5);
    const auto errors = log.sink().texts("error");
    // Asserted rather than expected, because errors[0] is read next and must exist.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Main Camera"), std::string::npos) << errors[0];
}

TEST_F(CameraFollowerTest, WithoutATargetTheCameraStays) {
    // The follower was given this object's transform in SetUp, so this covers a target that
    // disappears while it is being followed.
    engine.DestroyImmediate(target);
    Step(1);
    EXPECT_EQ(CameraAt(), (Vector3{0, 1, -10}));
}

TEST_F(PresentationTest, TheCameraRigLoadsFromATemplate) {
    GameObject* rig = Instantiate(*Prefab::Parse(R"({
        "name": "Rig",
        "children": [
            {"name": "PanTarget"},
            {"name": "Main Camera", "components": [
                {"type": "Camera"},
                {"type": "CameraFollower", "panTarget": "PanTarget", "minScrollX": -3, "maxScrollX": 30,
                 "verticalInfluence": 0.5, "followSharpness": 4},
                {"type": "CameraPanner", "keySpeed": 6, "wheelStep": 0.5} ]} ] })",
                                                 "Prefabs/Test/CameraRig.json"));
    const Transform* camera = rig->transform().Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    const auto* follower = camera->GetComponent<CameraFollower>();
    ASSERT_NE(follower, nullptr);
    // The template gives the target by name, and it must resolve to the transform inside this very
    // instance, which is a sibling of the camera and not its child.
    EXPECT_EQ(follower->panTarget(), rig->transform().Find("PanTarget"));
    EXPECT_EQ(follower->minScrollX(), -3);
    EXPECT_EQ(follower->maxScrollX(), 30);
    EXPECT_EQ(follower->verticalInfluence(), 0.5f);
    EXPECT_EQ(follower->followSharpness(), 4);
    const auto* panner = camera->GetComponent<CameraPanner>();
    ASSERT_NE(panner, nullptr);
    EXPECT_EQ(panner->keySpeed(), 6);
    EXPECT_EQ(panner->wheelStep(), 0.5f);

    // Caught by hand instead of with EXPECT_THROW so that the message can be searched for both the
    // template's path and the field's name.
    try {
        Instantiate(
            *Prefab::Parse(R"({"name": "Bad", "components": [{"type": "CameraFollower", "followSharpness": -1}]})",
                           "Prefabs/Test/Bad.json"));
        FAIL() << "a negative followSharpness loaded";
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Prefabs/Test/Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find("followSharpness"), std::string::npos) << message;
    }
}

}  // namespace
