/*
 * Tests chaining an action to a task and letting a task run on unobserved. Completion and the
 * follow-up action are separate steps: a source is completed first, and the action runs when the
 * engine next processes a frame. Results travel along the chain, while an error skips the actions
 * and reaches the last task. The tests therefore complete a source, run frames and then look at
 * the outcome.
 */
#include "services/TaskExtensions.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace game {
namespace {

using platform::Task;
using platform::TaskCompletionSource;
using ::testing::HasSubstr;

// Checked at compile time without running anything: an action that returns nothing yields
// Task<void>, whatever the input task carries, and one that returns a value yields a task of that
// value's type.
static_assert(std::is_same_v<decltype(TaskExtensions::Then(Task<void>{}, [] {})), Task<void>>);
static_assert(std::is_same_v<decltype(TaskExtensions::Then(Task<int>{}, [](const int&) {})), Task<void>>);
static_assert(std::is_same_v<decltype(TaskExtensions::Then(Task<int>{}, [](const int& v) { return std::to_string(v); })),
                             Task<std::string>>);

class TaskExtensionsTest : public ::testing::Test {
protected:
    // Gives waiting actions their chance to run; the step is a sixtieth of a second, but the tests
    // depend on the frame happening, not on its length.
    void RunFrame() { engine.Frame(1.0f / 60.0f); }

    platform::Engine engine;
};

TEST_F(TaskExtensionsTest, ActionsRunAfterTheOperationWithItsResult) {
    TaskCompletionSource<void> started;
    TaskCompletionSource<int> loaded;
    int ran = 0;
    int seen = 0;
    const Task<void> afterStart = TaskExtensions::Then(started.task(), [&] { ++ran; });
    const Task<void> afterLoad = TaskExtensions::Then(loaded.task(), [&](const int& level) { seen = level; });
    const Task<std::string> named =
        TaskExtensions::Then(loaded.task(), [](const int& level) { return "Level " + std::to_string(level); });

    // A frame alone must not start an action whose operation is still pending.
    RunFrame();
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(afterStart.IsCompleted());

    started.SetResult();
    loaded.SetResult(12);
    // Running it here would execute the action inside the caller that completes the task, at a
    // point that caller may not expect.
    EXPECT_EQ(ran, 0) << "the action ran inside SetResult";
    RunFrame();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(seen, 12);
    EXPECT_TRUE(afterStart.IsCompletedSuccessfully());
    EXPECT_TRUE(afterLoad.IsCompletedSuccessfully());
    EXPECT_EQ(named.Result(), "Level 12");
}

TEST_F(TaskExtensionsTest, AFailedOperationSkipsTheActionAndPassesItsErrorOn) {
    const auto error = std::make_exception_ptr(std::runtime_error("resource \"Configs/level_mode\" not found"));
    int ran = 0;
    const Task<void> failedVoid = Task<void>::FromException(error);
    const Task<int> failedInt = Task<int>::FromException(error);
    const Task<void> chains[] = {
        TaskExtensions::Then(failedVoid, [&] { ++ran; }),
        TaskExtensions::Then(failedInt, [&](const int&) { ++ran; }),
        TaskExtensions::Then(TaskExtensions::Then(failedInt, [&](const int& v) { ++ran; return v * 2; }),
                             [&](const int&) { ++ran; }),
    };
    RunFrame();
    EXPECT_EQ(ran, 0);
    for (const auto& chain : chains) {
        ASSERT_TRUE(chain.IsFaulted());
        // Compares exception pointers, so the chain has to hand on the very same exception object,
        // even through the two links of the third chain, and not a copy or a wrapper.
        EXPECT_EQ(chain.Exception(), error);
        EXPECT_THROW(chain.Result(), std::runtime_error);
    }
}

TEST_F(TaskExtensionsTest, AnActionThatThrowsFailsTheReturnedTask) {
    // The task is already complete when the action is attached, yet the throw must not escape from
    // Then; it surfaces in the returned task after a frame.
    const Task<int> chained =
        TaskExtensions::Then(Task<int>::FromResult(1), [](const int&) -> int { throw std::logic_error("no menu"); });
    RunFrame();
    ASSERT_TRUE(chained.IsFaulted());
    EXPECT_THROW(chained.Result(), std::logic_error);
}

TEST_F(TaskExtensionsTest, ForgetLogsAFailureOnceAndNothingElse) {
    platform::ScopedLogCapture capture;
    TaskCompletionSource<bool> failing;
    TaskCompletionSource<bool> succeeding;
    TaskCompletionSource<void> canceled;
    // The failure first has to pass through the chained task, so what is logged is an error that
    // was handed on.
    TaskExtensions::Forget(TaskExtensions::Then(failing.task(), [](const bool&) {}));
    TaskExtensions::Forget(succeeding.task());
    TaskExtensions::Forget(canceled.task());

    failing.SetException(std::make_exception_ptr(std::runtime_error("store record is not JSON")));
    succeeding.SetResult(true);
    canceled.SetCanceled();
    // More than one frame, so that the error can travel through both steps and a repeated log
    // entry would have time to appear.
    for (int i = 0; i < 3; ++i) RunFrame();

    const auto errors = capture.sink().texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("store record is not JSON"));
    // The entry has to name the source file that called Forget, since nobody holds the task any
    // more to tell where it came from.
    EXPECT_THAT(errors[0], HasSubstr("TaskExtensionsTest.cpp"));
    EXPECT_TRUE(capture.sink().texts("debug").empty());
}

}  // namespace
}  // namespace game
