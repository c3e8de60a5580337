#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <SDL_events.h>

#include "platform/input/InputScript.h"

namespace platform {

class GameObject;

// Plays an InputScript into a running game, a frame at a time: each frame, before the engine's
// frame and after the frame's own input was pumped, Frame runs the commands that are due, up to
// the next wait. Clicks, keys and text become the SDL events a person's mouse and keyboard
// would send (a click: the mouse moved there, the left button pressed and let go, all in the
// frame), handed to `deliver`, which is the input backend's own handling; a click by name goes
// to the centre of the one reachable, interactable element the path names (UIQuery). A key
// with modifiers has the modifier keys pressed around it. Text is typed only where a field has
// the focus.
//
// A command that cannot be carried out or an expectation that does not hold throws
// InputScriptError naming the script's line; the game is then left as the command found it.
class InputScriptPlayer final {
public:
    struct Hooks {
        // Required: what SDL's events are handled by.
        std::function<void(const SDL_Event&)> deliver;
        // Writes the frame as last drawn to `name`.png; may throw std::exception. Without it a
        // screenshot command fails.
        std::function<void(const std::string& name)> screenshot;
        // Ends the game, after this frame.
        std::function<void()> quit;
    };

    // Throws std::invalid_argument without `deliver`.
    InputScriptPlayer(InputScript script, Hooks hooks);

    void Frame();
    // Every command has run, or quit did.
    bool finished() const { return finished_ || next_ >= script_.commands().size(); }
    const InputScript& script() const { return script_; }

private:
    using Command = InputScript::Command;

    void Run(const Command& command);
    [[noreturn]] void Fail(const Command& command, const std::string& what) const;
    void ClickAt(const Command& command, int x, int y);
    void ClickElement(const Command& command);
    GameObject& FindElement(const Command& command) const;
    void PressKey(const Command& command);
    void Type(const Command& command);
    void ExpectScene(const Command& command) const;
    void ExpectText(const Command& command) const;

    InputScript script_;
    Hooks hooks_;
    std::size_t next_ = 0;
    int waiting_ = 0;
    bool finished_ = false;
};

}  // namespace platform
