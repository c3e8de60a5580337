#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/DispatchQueue.h"

namespace platform {

// The main thread's queue of continuations and its real-time timers, run from the frame loop
// (Engine::Frame calls Update after tweens and timers, before LateUpdate).
//
// Rules a caller can rely on:
// - Work and continuations never run inline where they are posted or completed; they run at
//   the next Update, in the order they became ready.
// - Work posted while Update is running the queue runs in that same Update, so a chain of
//   links that are already complete finishes in one frame rather than one frame per link.
//   (Work that keeps re-posting itself therefore never lets Update return.)
// - Timers count unscaled time: time scale 0 does not stop them.
// - When the dispatcher is destroyed, nothing queued runs: queued work and timers are
//   destroyed, so tasks waiting on them end cancelled and their continuations are dropped.
class MainThreadDispatcher final {
public:
    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Runs `work` at the next Update (or later in the running one).
    void Post(std::function<void()> work);

    // Calls `work` from the first Update at which `milliseconds` of unscaled time have passed
    // since this call. A timer started during a frame, before this dispatcher's step, does
    // not count that frame's delta again: it began after that time had already passed.
    // Due timers fire in order of due time, then of starting. Throws on a negative duration.
    void RunAfter(int milliseconds, std::function<void()> work);

    // Advances the timers by `unscaledDelta` seconds, fires the due ones, then runs the queue
    // until it is empty. Must not be called from inside a continuation.
    void Update(float unscaledDelta);

    const std::shared_ptr<DispatchQueue>& queue() const { return queue_; }
    std::size_t pendingTimerCount() const { return timers_.size(); }

private:
    struct Timer {
        long long dueMicros = 0;
        unsigned long long order = 0;
        std::function<void()> work;
    };

    bool OwnedByCurrentEngine() const;
    void FireDueTimers();

    std::shared_ptr<DispatchQueue> queue_;
    std::vector<Timer> timers_;
    // Microseconds keep a 100 ms wait from ending a frame early or late through float drift.
    long long nowMicros_ = 0;
    unsigned long long nextTimerOrder_ = 0;
    // The engine frame whose delta nowMicros_ already includes.
    long long countedFrame_ = 0;
    bool updating_ = false;
};

}  // namespace platform
