#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>

#include "platform/async/SuspendedFrame.h"
#include "platform/async/TaskState.h"
#include "platform/async/TaskTrace.h"

namespace platform::detail {

// What a coroutine's last failed co_await threw, so that an error passing straight through
// the coroutine keeps the path it came along.
struct AwaitFailure {
    std::exception_ptr error;
    TaskTrace::Ptr path;
};

// `co_await task` inside a coroutine returning Task. A completed task is not waited for; a
// pending one resumes the coroutine from the frame loop once it completes.
template <class U>
class TaskAwaiter final {
public:
    // `coroutine` names the awaiting coroutine for the trace.
    TaskAwaiter(std::shared_ptr<TaskState<U>> state, AwaitFailure* failure, std::source_location where,
                const char* coroutine)
        : state_(std::move(state)), failure_(failure), where_(where), coroutine_(coroutine) {}

    bool await_ready() const noexcept { return state_->done(); }

    void await_suspend(std::coroutine_handle<> coroutine) {
        auto queue = CurrentQueue();
        auto frame = std::make_shared<SuspendedFrame>(coroutine);
        try {
            state_->OnDone(std::move(queue), [frame](TaskStateBase&) { frame->Resume(); });
        } catch (...) {
            frame->Release();
            throw;
        }
    }

    auto await_resume() const {
        if (state_->status() == TaskStatus::Faulted && failure_) {
            *failure_ = {state_->error(), TaskTrace::Make("co_await", where_, state_->errorTrace(), coroutine_)};
        }
        state_->ThrowUnlessSucceeded("co_await");
        if constexpr (!std::is_void_v<U>) return state_->value();
    }

private:
    std::shared_ptr<TaskState<U>> state_;
    AwaitFailure* failure_;
    std::source_location where_;
    const char* coroutine_;
};

}  // namespace platform::detail
