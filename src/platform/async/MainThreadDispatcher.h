#pragma once

namespace platform {

// Queue of continuations and delays that run on the main thread from the frame loop.
class MainThreadDispatcher final {
public:
    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Advances real-time delays by `unscaledDelta` and runs every continuation that is ready.
    void Update(float unscaledDelta);
};

}  // namespace platform
