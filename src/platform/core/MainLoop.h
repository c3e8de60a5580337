#pragma once

#include <functional>

namespace platform {

// Runs the game's frames. On the desktop it loops; in a browser page the browser calls each
// frame, since the page must get its turn between frames, and Run never returns: the caller's
// stack is kept as it is, so the objects the frames use stay alive while they run.
class MainLoop final {
public:
    // Calls `frame` until it returns false. In the browser an exception out of a frame ends the
    // frames with a line on standard error, as it would end the desktop's game.
    static void Run(std::function<bool()> frame);
    // True where the browser paces the frames, so the game must not wait between them itself.
    static bool BrowserPaced();
};

}  // namespace platform
