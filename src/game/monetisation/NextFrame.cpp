#include "game/monetisation/NextFrame.h"

#include <utility>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace game {

void RunNextFrame(std::function<void()> work) {
    // The queue step of this frame (or of the next, when asked after it) hands the work to a
    // timer of the following frame.
    auto& dispatcher = platform::Engine::Current().dispatcher();
    const long long asked = platform::Time::frameCount();
    dispatcher.Post([asked, work = std::move(work)]() mutable {
        if (platform::Time::frameCount() != asked) {
            work();
            return;
        }
        platform::Engine::Current().dispatcher().RunAfter(0, std::move(work));
    });
}

}  // namespace game
