/*
 * Plays short sprite animations and checks which frame shows, how time moves it on and how bad
 * controllers are reported. The fixture puts a SpriteRenderer and an Animator on one object and
 * gives the animator a controller, built in code or loaded from a file the test writes. Play
 * selects a state, Step advances engine frames, and the current picture is then read from the
 * animator and, in several tests, from the renderer too. The malformed documents go straight to
 * AnimatorController::Parse and need no scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/AnimatorError.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

// Frames at 8 per second against 1/64 s frames: one picture every 8 engine frames exactly.
std::shared_ptr<AnimatorController> SwordController(bool loopWalk = true) {
    // Both 1/8 and 1/64 are exact in binary floating point, so a test can stop right on a frame
    // change without rounding trouble. One pass of Walk takes 3 * 8 = 24 engine frames.
    auto controller = std::make_shared<AnimatorController>("Animators/TestSword");
    controller->AddState("Idle", {{"idle_0", "idle_1"}, 8.0f, true});
    controller->AddState("Walk", {{"walk_0", "walk_1", "walk_2"}, 8.0f, loopWalk});
    return controller;
}

class AnimatorTest : public PresentationTest {
protected:
    // Each call creates a new object and points renderer at it, so after a second call the first
    // object's renderer is no longer reachable through the fixture. A null controller is accepted.
    Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller) {
        GameObject* sprite = GameObject::Create("Sprite");
        renderer = sprite->AddComponent<SpriteRenderer>();
        auto* animator = sprite->AddComponent<Animator>();
        animator->SetRuntimeController(std::move(controller));
        return *animator;
    }
    // Null until MakeAnimator has run. The GameObject owns the component, so it is not deleted
    // here.
    SpriteRenderer* renderer = nullptr;
};

TEST_F(AnimatorTest, PlayingTheCurrentStateKeepsItGoingAndAnotherStateStartsOver) {
    Animator& animator = MakeAnimator(SwordController());
    EXPECT_EQ(animator.currentState(), "Idle");  // the first state added is the default
    animator.Play("Walk");
    Step(20);  // 0.3125 s: frame 2 of Walk
    ASSERT_EQ(animator.currentFrame(), "walk_2");
    const float before = animator.normalizedTime();

    // Asking for the state already playing must not restart it, so code may call Play every frame.
    animator.Play("Walk");
    EXPECT_EQ(animator.currentFrame(), "walk_2");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), before);

    // A change of state shows at once: both the animator and the renderer have the new picture
    // before any Step.
    animator.Play("Idle");
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(animator.currentFrame(), "idle_0");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
    EXPECT_EQ(renderer->sprite(), "idle_0");

    // Lets Idle run for a while, then returns to Walk, which must begin at frame 0 and not resume
    // at the walk_2 it was left on.
    Step(8);
    animator.Play("Walk");
    EXPECT_EQ(animator.currentFrame(), "walk_0");
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f);
}

// One row of the timing table, played on the three-frame Walk state.
struct AdvanceCase {
    const char* label;
    bool loop;
    float speed;
    float timeScale;
    bool unscaled;
    int frames;  // engine frames of 1/64 s
    int expectedIndex;
    // Played time divided by the length of one pass. It keeps growing past 1 both when looping and
    // when holding the last frame.
    float expectedNormalized;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as the struct.
void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.label; }

// AnimatorTest already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class AnimatorAdvanceTest : public AnimatorTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(AnimatorAdvanceTest, FramesFollowScaledTimeAndTheLoopSetting) {
    const AdvanceCase& c = GetParam();
    Animator& animator = MakeAnimator(SwordController(c.loop));
    animator.Play("Walk");
    animator.SetSpeed(c.speed);
    animator.SetUseUnscaledTime(c.unscaled);
    Time::SetTimeScale(c.timeScale);
    Step(c.frames);
    EXPECT_EQ(animator.currentFrameIndex(), c.expectedIndex);
    EXPECT_EQ(animator.currentFrame(), "walk_" + std::to_string(c.expectedIndex));
    EXPECT_EQ(renderer->sprite(), animator.currentFrame());
    EXPECT_NEAR(animator.normalizedTime(), c.expectedNormalized, 1e-5);
}

// Position in Walk is frames * speed * timeScale, with the time scale left out for unscaled time;
// each picture lasts 8. At 26 a looping state is 2 into its second pass and shows index 0, while a
// non-looping one stays on index 2, both at 26/24. Speed 2 turns 10 frames into 20, which is index
// 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorAdvanceTest,
    ::testing::Values(AdvanceCase{"just before the second frame", true, 1, 1, false, 7, 0, 7.0f / 24},
                      AdvanceCase{"on the second frame", true, 1, 1, false, 8, 1, 8.0f / 24},
                      AdvanceCase{"looping wraps to the first frame", true, 1, 1, false, 26, 0, 26.0f / 24},
                      AdvanceCase{"a non-looping state holds its last frame", false, 1, 1, false, 26, 2, 26.0f / 24},
                      AdvanceCase{"speed doubles the rate", true, 2, 1, false, 10, 2, 20.0f / 24},
                      AdvanceCase{"half time scale halves it", true, 1, 0.5f, false, 20, 1, 10.0f / 24},
                      AdvanceCase{"a paused game holds it", true, 1, 0, false, 20, 0, 0},
                      AdvanceCase{"unscaled time plays through a pause", true, 1, 0, true, 20, 2, 20.0f / 24},
                      AdvanceCase{"speed zero holds it", true, 0, 1, false, 20, 0, 0}));

TEST_F(AnimatorTest, AskingForAStateThatIsNotThereNamesTheControllerAndTheState) {
    Animator& animator = MakeAnimator(SwordController());
    animator.Play("Walk");
    try {
        animator.Play("Jump");
        FAIL() << "no error";
    } catch (const AnimatorError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Animators/TestSword"), std::string::npos) << message;
        EXPECT_NE(message.find("\"Jump\""), std::string::npos) << message;
        // The message also lists the states that do exist, in the order they were added.
        EXPECT_NE(message.find("Idle, Walk"), std::string::npos) << message;
    }
    // A failed Play must leave the running state as it was.
    EXPECT_EQ(animator.currentState(), "Walk");

    // With no controller the getters return empty strings, but Play still throws because there is
    // no state to find.
    Animator& bare = MakeAnimator(nullptr);
    EXPECT_EQ(bare.currentState(), "");
    EXPECT_EQ(bare.currentFrame(), "");
    EXPECT_THROW(bare.Play("Idle"), AnimatorError);
}

TEST_F(AnimatorTest, ControllerFilesLoadWithDefaultsAndAreShared) {
    // Walk leaves out fps and loop to exercise the defaults, 12 and true. Mining sets both and is
    // named as default although it comes second, so the loader cannot simply take the first state.
    WriteAsset("Animators/Miner.json", R"({
        "states": { "Walk": { "frames": ["Textures/Units/Miner/walk_0", "Textures/Units/Miner/walk_1"] },
                    "Mining": { "frames": ["Textures/Units/Miner/dig_0"], "fps": 4, "loop": false } },
        "default": "Mining" })");
    auto controller = AnimatorController::Load("Animators/Miner");
    EXPECT_EQ(controller->name(), "Animators/Miner");
    EXPECT_EQ(controller->defaultState(), "Mining");
    EXPECT_EQ(controller->stateNames(), (std::vector<std::string>{"Walk", "Mining"}));
    const AnimatorState& walk = controller->GetState("Walk");
    EXPECT_FLOAT_EQ(walk.fps, 12.0f);
    EXPECT_TRUE(walk.loop);
    EXPECT_FALSE(controller->GetState("Mining").loop);
    // Comparing shared pointers tests identity: with or without the extension, the path must give
    // the same shared controller, not an equal copy.
    EXPECT_EQ(AnimatorController::Load("Animators/Miner.json"), controller);

    Animator& animator = MakeAnimator(nullptr);
    animator.SetController("Animators/Miner");
    EXPECT_EQ(animator.currentState(), "Mining");
    // Assigning a controller shows the default state's first frame immediately, with no Step in
    // between.
    EXPECT_EQ(renderer->sprite(), "Textures/Units/Miner/dig_0");
}

TEST_F(AnimatorTest, AMissingControllerFileNamesItsPath) {
    try {
        AnimatorController::Load("Animators/Nobody");
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        // A missing file surfaces as ResourceError, whereas content that cannot be used raises
        // AnimatorError, so callers that handle both need both types.
        EXPECT_NE(std::string(e.what()).find("Animators/Nobody"), std::string::npos) << e.what();
    }
}

// A broken document and the piece of text its error message has to contain.
struct BadController {
    const char* label;
    const char* text;
    const char* mention;
};

void PrintTo(const BadController& c, std::ostream* os) { *os << c.label; }

class BadControllerTest : public ::testing::TestWithParam<BadController> {};

TEST_P(BadControllerTest, NamesTheFileAndTheField) {
    const BadController& c = GetParam();
    try {
        // Parse works on the text it is given, so no such file has to exist; the path is passed so
        // that the error can name it.
        AnimatorController::Parse(c.text, "Animators/Bad.json");
        FAIL() << "no error for " << c.label;
    } catch (const AnimatorError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Animators/Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.mention), std::string::npos) << c.mention << " in: " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BadControllerTest,
    ::testing::Values(
        BadController{"malformed", "{\"states\": {\n  \"Idle\": { \"frames\": [\"a\"] }", "line 2"},
        BadController{"no states", R"({"default": "Idle"})", "states: missing"},
        BadController{"empty states", R"({"states": {}})", "states:"},
        BadController{"no frames", R"({"states": {"Idle": {"fps": 4}}})", "states.Idle.frames: missing"},
        BadController{"empty frames", R"({"states": {"Idle": {"frames": []}}})", "states.Idle.frames"},
        BadController{"frame not a path", R"({"states": {"Idle": {"frames": ["a", 3]}}})", "states.Idle.frames[1]"},
        BadController{"zero fps", R"({"states": {"Idle": {"frames": ["a"], "fps": 0}}})", "states.Idle.fps"},
        BadController{"loop not a flag", R"({"states": {"Idle": {"frames": ["a"], "loop": "yes"}}})", "states.Idle.loop"},
        BadController{"unknown state key", R"({"states": {"Idle": {"frames": ["a"], "speed": 2}}})", "states.Idle.speed"},
        BadController{"unknown default", R"({"states": {"Idle": {"frames": ["a"]}}, "default": "Run"})", "\"Run\""},
        BadController{"unknown top key", R"({"states": {"Idle": {"frames": ["a"]}}, "layers": []})", "layers"}));

}  // namespace
