#pragma once

#include <string_view>

namespace platform {
class Animator;
}

namespace engine {

// Switches a unit's animator to a named state without letting a gap in the template's art
// stop the battle.
class StatePlayer final {
public:
    StatePlayer() = delete;

    // Switches `animator` (may be null) to `state`. A controller that lacks the state is
    // reported to the error log once per controller and state, and the unit goes on showing
    // what it showed.
    static void Play(platform::Animator* animator, std::string_view state);
};

}  // namespace engine
