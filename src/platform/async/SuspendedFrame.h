#pragma once

#include <coroutine>
#include <utility>

namespace platform::detail {

// Owns a coroutine suspended at a co_await: resumes it once, or destroys it when the
// continuation that would resume it is dropped (its engine went away), so the frame and
// everything it holds is freed instead of leaking.
class SuspendedFrame final {
public:
    explicit SuspendedFrame(std::coroutine_handle<> frame) : frame_(frame) {}
    ~SuspendedFrame() {
        if (frame_) frame_.destroy();
    }
    SuspendedFrame(const SuspendedFrame&) = delete;
    SuspendedFrame& operator=(const SuspendedFrame&) = delete;

    void Resume() {
        if (auto frame = std::exchange(frame_, nullptr)) frame.resume();
    }
    // Gives the frame back to the coroutine machinery (the suspension did not happen).
    void Release() { frame_ = nullptr; }

private:
    std::coroutine_handle<> frame_;
};

}  // namespace platform::detail
