/*
 * Covers how WhenAll joins several tasks into one: the order of the values, which error is kept,
 * and when the joined task finishes. The tests complete the inputs by hand or let delays run out,
 * with a frame after each step so that the join can notice it. The joined task is expected to stay
 * pending until the last input has ended, whether or not an earlier one failed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AsyncTestSupport.h"
#include "platform/async/Task.h"
#include "platform/core/Engine.h"

using namespace platform;
using asynctest::Boom;
using asynctest::kFrame;

TEST(WhenAllTest, ValuesComeInListOrderWhateverTheOrderOfCompletion) {
    Engine engine;
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    TaskCompletionSource<int> c;
    Task<std::vector<int>> all = WhenAll(std::vector{a.task(), b.task(), c.task()});

    // Completion runs c, a, b, each in its own frame, yet the values come out as 1, 2, 3.
    c.SetResult(3);
    engine.Frame(kFrame);
    a.SetResult(1);
    engine.Frame(kFrame);
    EXPECT_FALSE(all.IsCompleted());

    b.SetResult(2);
    engine.Frame(kFrame);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAllTest, TheFirstErrorWinsButEveryTaskIsWaitedFor) {
    Engine engine;
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    TaskCompletionSource<int> c;
    Task<std::vector<int>> all = WhenAll(std::vector{a.task(), b.task(), c.task()});

    b.SetException(std::make_exception_ptr(Boom("first")));
    engine.Frame(kFrame);
    // List order would favour a, but b failed a frame earlier, so "first" is the error that is
    // kept.
    a.SetException(std::make_exception_ptr(Boom("second")));
    engine.Frame(kFrame);
    EXPECT_FALSE(all.IsCompleted()) << "c is still running";

    c.SetResult(3);
    engine.Frame(kFrame);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL() << "expected the first error";
    } catch (const Boom& e) {
        EXPECT_STREQ(e.what(), "first");
    }
}

TEST(WhenAllTest, VoidFormFinishesWithItsSlowestTask) {
    Engine engine;
    // The longest delay is 100 ms and each frame advances 10 ms, so after nine frames 90 ms have
    // passed and the join is pending. The tenth frame ends both the delay and the join.
    Task<void> all = WhenAll({Delay(100), Delay(50), Task<void>::CompletedTask()});
    for (int frame = 1; frame <= 9; ++frame) {
        engine.Frame(0.01f);
        EXPECT_FALSE(all.IsCompleted()) << "frame " << frame;
    }
    engine.Frame(0.01f);
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST(WhenAllTest, EdgeCases) {
    Engine engine;
    // With nothing to wait for, the join is complete on return; no frame is run before these two
    // checks.
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());

    TaskCompletionSource<void> canceled;
    Task<void> withCancel = WhenAll({Task<void>::CompletedTask(), canceled.task()});
    canceled.SetCanceled();
    engine.Frame(kFrame);
    EXPECT_TRUE(withCancel.IsCanceled());

    // An empty task in the list is rejected by the call itself, not through the returned task.
    EXPECT_THROW(WhenAll({Task<void>::CompletedTask(), Task<void>()}), std::invalid_argument);
}
