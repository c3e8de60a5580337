/*
 * Checks that posted work and task continuations run when an engine frame drains them, and are
 * dropped when the engine is destroyed. Work enters the queue directly through Post or indirectly
 * through a completed task, and only Engine::Frame is expected to run it. The tests record what
 * ran in local flags, counters and vectors that the callbacks capture by reference. In the
 * teardown test these locals are declared outside the engine's scope, so they can be read after it
 * is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/Task.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

using namespace platform;
using asynctest::kFrame;

namespace {

// Counts its own destruction, to show that a suspended coroutine's frame is freed.
struct Sentinel {
    int* destroyed;
    explicit Sentinel(int* counter) : destroyed(counter) {}
    // Copying is disabled so that one coroutine frame accounts for exactly one increment.
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { ++*destroyed; }
};

Task<void> WaitHolding(int* destroyed, bool* resumed) {
    Sentinel local(destroyed);
    co_await Delay(1000);
    *resumed = true;
}

}  // namespace

TEST(MainThreadDispatcherTest, PostedWorkRunsInOrderIncludingWorkPostedMeanwhile) {
    Engine engine;
    ScopedLogCapture capture;
    MainThreadDispatcher& dispatcher = engine.dispatcher();
    std::vector<int> order;
    // Work 3 is posted while the queue is being drained. It lands behind 2, which was already
    // queued, yet still runs in the same frame.
    dispatcher.Post([&] {
        order.push_back(1);
        dispatcher.Post([&] { order.push_back(3); });
    });
    // The throwing callback sits between two good ones: 2 and 3 still arriving shows that an
    // exception ends only its own callback and becomes one error entry.
    dispatcher.Post([&] { throw std::runtime_error("broken callback"); });
    dispatcher.Post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());

    engine.Frame(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    const auto errors = capture.sink().texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(asynctest::Contains(errors[0], "broken callback")) << errors[0];
}

TEST(MainThreadDispatcherTest, NothingPendingRunsOnceTheEngineIsGone) {
    bool ran = false;
    bool coroutineResumed = false;
    int framesFreed = 0;
    Task<void> delay;
    Task<void> joined;
    Task<void> coroutine;
    TaskCompletionSource<int> outlivesEngine;
    {
        Engine engine;
        delay = Delay(500);
        delay.Then([&] { ran = true; });
        joined = WhenAll({delay, Delay(700).Then([] { return Delay(10); })});
        coroutine = WaitHolding(&framesFreed, &coroutineResumed);
        outlivesEngine.task().Then([&](int) { ran = true; });
        engine.dispatcher().Post([&] { ran = true; });
        Forget(coroutine);
        outlivesEngine.SetResult(1);  // its continuation is queued but the engine never runs it
    }
    EXPECT_FALSE(ran);
    EXPECT_FALSE(coroutineResumed);
    EXPECT_EQ(framesFreed, 1) << "the suspended coroutine frame was destroyed with the engine";
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_TRUE(joined.IsCanceled());
    EXPECT_TRUE(coroutine.IsCanceled());

    TaskCompletionSource<int> lateSource;
    {
        Engine engine;
        lateSource.task().Then([&](int) { ran = true; });
    }
    lateSource.SetResult(2);  // completing after its engine died must not touch it
    // A frame of a second engine gives a stray continuation the chance to run; without it the last
    // check would prove little.
    Engine next;
    next.Frame(kFrame);
    EXPECT_FALSE(ran) << "old continuations do not leak into a new engine";
}
