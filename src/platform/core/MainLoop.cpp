#include "platform/core/MainLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>
#include <exception>
#include <utility>

#include <fmt/core.h>
#endif

#ifdef __EMSCRIPTEN__
// Starting the browser's frames unwinds main, and the exception handling on the way resets the
// stack pointer to main's: whatever ran next (a frame, an input or sound callback) would then
// overwrite the objects still in use below it. Once main is done, everything starts below them.
EM_JS(void, wonderwar_keep_stack, (std::uintptr_t top), {
    addOnPostRun(function() { stackRestore(top); });
});
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

std::function<bool()>& Frames() {
    static std::function<bool()> frames;
    return frames;
}

void End() {
    emscripten_cancel_main_loop();
    Frames() = nullptr;
}

void BrowserFrame() {
    try {
        if (!Frames()()) End();
    } catch (const std::exception& e) {
        fmt::print(stderr, "wonderwar: {}\n", e.what());
        End();
    }
}

}  // namespace

void MainLoop::Run(std::function<bool()> frame) {
    Frames() = std::move(frame);
    wonderwar_keep_stack(emscripten_stack_get_current());
    // At the display's rate; this call does not return.
    emscripten_set_main_loop(BrowserFrame, 0, 1);
}

bool MainLoop::BrowserPaced() { return true; }

#else

void MainLoop::Run(std::function<bool()> frame) {
    while (frame()) {
    }
}

bool MainLoop::BrowserPaced() { return false; }

#endif

}  // namespace platform
