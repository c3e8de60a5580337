/*
 * Drives the camera panner with simulated mouse, touch, key and wheel input and reads the result
 * from the x position of the pan target. Frame clears the last frame's input edges, feeds new
 * input and then runs one step, so the input is in place when the components update. The panner
 * works through the follower on the same object, whose scroll limits of -10 and 10 bound the
 * target.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/CameraPanner.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollower.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

// The camera shows 10 units of height on the 1280 x 720 screen: 72 pixels a unit.
class CameraPannerTest : public PresentationTest {
protected:
    static constexpr float kPixelsPerUnit = 72.0f;

    void SetUp() override {
        PresentationTest::SetUp();
        // Input is static state shared by the tests, so it is reset before and after each one; a
        // key left held would pan in the next.
        Input::Reset();
        target = GameObject::Create("PanTarget");
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->SetOrthographicSize(5);
        follower = eye->AddComponent<CameraFollower>();
        follower->SetPanTarget(&target->transform());
        follower->SetMinScrollX(-10);
        follower->SetMaxScrollX(10);
        panner = eye->AddComponent<CameraPanner>();
        Frame([] {});
    }
    void TearDown() override {
        Input::Reset();
        PresentationTest::TearDown();
    }

    // One frame of 1/64 s with the input `feed` gives.
    template <class Feed>
    void Frame(Feed feed) {
        Input::BeginFrame();
        feed();
        Step(1);
    }
    float TargetX() const { return target->transform().position().x; }

    GameObject* target = nullptr;
    CameraFollower* follower = nullptr;
    CameraPanner* panner = nullptr;
};

TEST_F(CameraPannerTest, DraggingKeepsTheWorldUnderThePointer) {
    Frame([] {
        Input::MoveMouse({600, 300});
        Input::PressMouseButton(0);
    });
    Frame([] { Input::MoveMouse({600 + 144, 310}); });  // two units to the right
    // 144 pixels at 72 a unit are two units; the target goes left by as much, so the world seems
    // to follow the pointer.
    EXPECT_NEAR(TargetX(), -2, 1e-4);
    EXPECT_TRUE(panner->dragging());
    Frame([] {
        Input::MoveMouse({600, 310});
        Input::ReleaseMouseButton(0);
    });
    // The move in the releasing frame still counts: back at pixel 600, the pan is undone.
    EXPECT_NEAR(TargetX(), 0, 1e-4);
    EXPECT_FALSE(panner->dragging());
    Frame([] { Input::MoveMouse({0, 310}); });
    EXPECT_NEAR(TargetX(), 0, 1e-4) << "moving the mouse without a button pressed does not pan";
    EXPECT_NEAR(follower->transform().position().x, 0, 1e-4);

    // A finger does the same; a second finger stops it.
    Frame([] { Input::TouchDown(4, {600, 300}); });
    Frame([] { Input::TouchMove(4, {600 - 72, 300}); });
    EXPECT_NEAR(TargetX(), 1, 1e-4);
    // Without the second finger this move would bring the target to 2, since the first finger is
    // then 144 pixels left of its start.
    Frame([] {
        Input::TouchDown(5, {900, 300});
        Input::TouchMove(4, {600 - 144, 300});
    });
    EXPECT_NEAR(TargetX(), 1, 1e-4);
}

TEST_F(CameraPannerTest, KeysAndTheWheelPanAndTheLimitsHold) {
    Frame([] { Input::PressKey(KeyCode::RightArrow); });
    EXPECT_NEAR(TargetX(), panner->keySpeed() / 64.0f, 1e-4);
    Time::SetTimeScale(0.0f);  // paused: the player can still look around
    // The arrow key is still held, and 200 frames of 1/64 s give it over three seconds to reach
    // the limit.
    for (int i = 0; i < 200; ++i) Frame([] {});
    EXPECT_FLOAT_EQ(TargetX(), 10);
    EXPECT_FLOAT_EQ(follower->transform().position().x, 10);
    Time::SetTimeScale(1.0f);

    // The key goes up in the same frame, so just the three notches move the target.
    Frame([] {
        Input::ReleaseKey(KeyCode::RightArrow);
        Input::Scroll({0, -3});
    });
    EXPECT_NEAR(TargetX(), 10 - 3 * panner->wheelStep(), 1e-4);
    Frame([] { Input::Scroll({-100, 0}); });
    EXPECT_FLOAT_EQ(TargetX(), -10);
}

TEST_F(CameraPannerTest, ADragThatStartsOnTheUIDoesNotPan) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    panel->AddComponent<RectTransform>()->SetSizeDelta({200, 200});  // screen 540..740 x 260..460
    panel->AddComponent<Image>();
    // The press lands on the panel's centre; on the open world the 540 pixels that follow would
    // pan by 7.5 units.
    Frame([] {
        Input::MoveMouse({640, 360});
        Input::PressMouseButton(0);
    });
    Frame([] { Input::MoveMouse({100, 360}); });
    EXPECT_FLOAT_EQ(TargetX(), 0);

    panner->SetEnabled(false);
    Frame([] { Input::PressKey(KeyCode::LeftArrow); });
    EXPECT_FLOAT_EQ(TargetX(), 0);
}

TEST_F(CameraPannerTest, WithoutAFollowerItSaysSoOnce) {
    ScopedLogCapture log;
    engine.DestroyImmediate(follower);
    Frame([] { Input::PressKey(KeyCode::RightArrow); });
    // The key is still held in this second frame, so a repeated error would show in the count
    // below.
    Frame([] {});
    const auto errors = log.sink().texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CameraFollower"), std::string::npos);
    EXPECT_FLOAT_EQ(TargetX(), 0);
}

}  // namespace
