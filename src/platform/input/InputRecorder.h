#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <SDL_events.h>

#include "platform/core/Ref.h"
#include "platform/input/InputScript.h"

namespace platform {

class GameObject;

// Writes what a person does as an InputScript that plays it again: a left click on an element
// as `click PATH` (the shortest path that names that element alone, UIQuery::UniquePath), any
// other click as `click X Y`, key presses as `key`, typed text as `type`, and the frames
// between as `wait`. Each line is written and flushed as it is known, so a session cut short
// still leaves its record.
//
// What the script cannot say is written as a comment: a press dragged to another place, and a
// wheel turn. Keys that type into a focused field are left to the text they type; held keys
// are recorded as pressed once. Text typed over several frames is written as one `type` in the
// frame its first character came, the waits after it keeping every later command in its frame.
class InputRecorder final {
public:
    // `out` must outlive this.
    explicit InputRecorder(std::ostream& out);

    // Once a frame, before the frame's events.
    void BeginFrame();
    // Every event of the frame, before the input backend handles it (the screen still as the
    // person saw it when they acted).
    void Observe(const SDL_Event& event);
    // The end of the session: text not yet written, then the wait to this frame and quit.
    void Finish();
    // A comment line for whoever plays the record again (the seed, the level).
    void Note(const std::string& text);

    // What was written, comments aside.
    const std::vector<InputScript::Command>& commands() const { return commands_; }

private:
    struct Press {
        int x = 0, y = 0;
        Ref<GameObject> element;
    };

    void Emit(InputScript::Command command, long long frame);
    void FlushText();
    void Released(int x, int y);
    void KeyPressed(const SDL_KeyboardEvent& key);

    std::ostream& out_;
    long long frame_ = -1;
    long long lastFrame_ = 0;
    std::optional<Press> press_;
    std::string text_;
    long long textFrame_ = 0;
    bool finished_ = false;
    std::vector<InputScript::Command> commands_;
};

}  // namespace platform
