/*
 * Measures timers on its own microsecond clock, which moves only in Update. Update adds the
 * frame's delta, fires the timers now due and then drains the queue, so work that a timer posts
 * still runs in the same Update. `updating_` blocks a nested Update and, with `countedFrame_`,
 * tells RunAfter whether the clock already includes the current frame's delta.
 */
#include "platform/async/MainThreadDispatcher.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

long long ToMicros(float seconds) {
    if (!(seconds > 0.0f)) return 0;  // also NaN: a broken frame time must not run time backwards
    return std::llround(static_cast<double>(seconds) * 1e6);
}

}  // namespace

MainThreadDispatcher::MainThreadDispatcher() : queue_(std::make_shared<DispatchQueue>()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
    queue_->Close();
    // Destroying a timer abandons its task, whose continuations come back to the closed queue
    // and are dropped there; the list is moved out first so none of that touches it.
    std::vector<Timer> dropped = std::move(timers_);
    timers_.clear();
}

void MainThreadDispatcher::Post(std::function<void()> work) { queue_->Post(std::move(work)); }

bool MainThreadDispatcher::OwnedByCurrentEngine() const {
    return Engine::HasCurrent() && &Engine::Current().dispatcher() == this;
}

void MainThreadDispatcher::RunAfter(int milliseconds, std::function<void()> work) {
    if (milliseconds < 0) {
        throw std::invalid_argument(
            fmt::format("RunAfter: the duration must not be negative (got {} ms)", milliseconds));
    }
    if (queue_->closed() || !work) return;
    // Widened before multiplying, because in int a wait above 2147483 ms, about 36 minutes, would
    // overflow.
    long long due = nowMicros_ + static_cast<long long>(milliseconds) * 1000;
    if (!updating_ && OwnedByCurrentEngine()) {
        const TimeState& time = Engine::Current().time();
        // Makes up for a delta the clock has yet to receive. With the clock at 1000000, a 100 ms
        // wait and a 16 ms delta, the due time is 1116000; this frame's Update moves the clock to
        // 1016000, which leaves the full 100 ms.
        if (time.frameCount != countedFrame_) due += ToMicros(time.unscaledDeltaTime);
    }
    timers_.push_back({due, nextTimerOrder_++, std::move(work)});
}

void MainThreadDispatcher::Update(float unscaledDelta) {
    if (updating_) throw std::logic_error("MainThreadDispatcher::Update must not be called from a continuation");
    updating_ = true;
    // Clears the flag on every exit, since an exception that left it set would make later Updates
    // throw. It is created after the nested-call check, so a rejected call does not clear the
    // outer run's flag.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};

    // Lets a timer started later in this frame, after Update has returned, skip the delta added
    // here.
    if (OwnedByCurrentEngine()) countedFrame_ = Engine::Current().time().frameCount;
    nowMicros_ += ToMicros(unscaledDelta);
    FireDueTimers();
    queue_->RunAll();
}

void MainThreadDispatcher::FireDueTimers() {
    // Gathers the due timers at the tail; one due exactly now counts as due.
    auto firstDue = std::partition(timers_.begin(), timers_.end(),
                                   [this](const Timer& t) { return t.dueMicros > nowMicros_; });
    if (firstDue == timers_.end()) return;
    // Due timers leave `timers_` before their work runs, because that work may call RunAfter and
    // grow the vector. A timer started there waits for a later Update, even with 0 ms.
    std::vector<Timer> due(std::make_move_iterator(firstDue), std::make_move_iterator(timers_.end()));
    timers_.erase(firstDue, timers_.end());
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        // std::partition does not keep the starting order, so `order` settles equal due times.
        return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.order < b.order;
    });
    for (auto& timer : due) {
        try {
            timer.work();
        } catch (const std::exception& e) {
            Log::Error().error("Timer work failed: {}", e.what());
        } catch (...) {
            Log::Error().error("Timer work failed with a non-standard exception");
        }
    }
}

}  // namespace platform
