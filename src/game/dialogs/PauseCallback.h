#pragma once

#include <functional>

namespace game {

// What the battle does when the player leaves the pause dialog: play on, play the level again,
// or go back to the menu. Each runs after the dialog has faded out; an empty one does nothing.
struct PauseCallback {
    std::function<void()> Resume;
    std::function<void()> Restart;
    std::function<void()> Quit;
};

}  // namespace game
