#include "platform/async/Delay.h"

#include <stdexcept>
#include <string>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/core/Engine.h"

namespace platform {

Task<void> Delay(int milliseconds, std::source_location where) {
    if (milliseconds < 0) {
        throw std::invalid_argument("Delay: the duration must not be negative (got " + std::to_string(milliseconds) +
                                    " ms)");
    }
    TaskCompletionSource<void> source(TaskTrace::Make("Delay", where));
    // The timer holds the only source: dropping it unrun (engine gone) cancels the task.
    Engine::Current().dispatcher().RunAfter(milliseconds, [source] { source.TrySetResult(); });
    return source.task();
}

}  // namespace platform
