#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_keycode.h>

namespace platform {

// Input to play the game by, one command a line:
//
//     wait N              N frames pass before the next command
//     click X Y           a left click at X, Y (logical screen pixels from the top left)
//     click NAME          a left click at the centre of the one active, interactable element
//                         named NAME; "Dialog/Ok" names an Ok under a Dialog
//     key [MOD+]NAME      a key pressed and let go: an SDL key name ("Escape", "Return", "A"),
//                         after any of "shift+", "ctrl+", "alt+"
//     type TEXT           TEXT typed into the field that has the focus (the rest of the line,
//                         spaces included)
//     screenshot NAME     the frame as last drawn, written as NAME.png
//     expect-scene NAME   the active scene is NAME
//     expect-text TEXT    some text on the screen contains TEXT
//     quit                the game ends
//
// Blank lines and lines whose first character other than a space is '#' are skipped. Every
// command keeps its line number, which any message about it names.
class InputScript final {
public:
    struct Command {
        enum class Kind { Wait, ClickAt, ClickElement, Key, Type, Screenshot, ExpectScene, ExpectText, Quit };

        Kind kind = Kind::Quit;
        int line = 0;
        int frames = 0;             // Wait
        int x = 0, y = 0;           // ClickAt
        std::string text;           // the element, text, picture or scene name
        SDL_Keycode key = SDLK_UNKNOWN;
        std::uint16_t modifiers = 0;  // KMOD_LSHIFT, KMOD_LCTRL, KMOD_LALT of Key
    };

    // Throws InputScriptError naming `source` and the line for a line that is no command.
    static InputScript Parse(std::string_view text, std::string source);
    // Parse of the file, named as `file` was written; InputScriptError when it cannot be read.
    static InputScript Load(const std::filesystem::path& file);

    // The line that Parse reads back as `command` (its line number aside).
    static std::string Format(const Command& command);

    const std::string& source() const { return source_; }
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::string source_;
    std::vector<Command> commands_;
};

}  // namespace platform
