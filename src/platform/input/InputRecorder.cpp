/*
 * Turns SDL events into script lines as they happen. Observe sorts the events: a click waits in
 * press_ for its release, typed characters gather in text_, and whatever becomes a command goes
 * through Emit. Emit first writes out pending text, then the wait that brings the script from
 * lastFrame_, the frame it has reached, to the command's own. Finish ends the script with a quit,
 * after which Observe ignores events.
 */
#include "platform/input/InputRecorder.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIQuery.h"

namespace platform {

namespace {

using Command = InputScript::Command;
using Kind = Command::Kind;

// A press let go this close to where it began is a click, not a drag.
constexpr int kClickSlop = 4;

// SDL counts rows from the top, Screen from the bottom, and the half aims at the pixel's centre:
// on a screen 600 high, (10, 0) becomes (10.5, 599.5).
Vector2 ScreenPoint(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(Screen::height()) - (static_cast<float>(y) + 0.5f)};
}

GameObject* ElementAt(int x, int y) { return Engine::HasCurrent() ? UIQuery::ElementAt(ScreenPoint(x, y)) : nullptr; }

bool IsModifierKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_CAPSLOCK:
        case SDLK_MODE:
            return true;
        default:
            return false;
    }
}

// Folds left and right keys into the left one's bit, the only bits the script's prefixes stand
// for.
std::uint16_t Modifiers(Uint16 mod) {
    std::uint16_t modifiers = 0;
    if ((mod & KMOD_SHIFT) != 0) modifiers |= KMOD_LSHIFT;
    if ((mod & KMOD_CTRL) != 0) modifiers |= KMOD_LCTRL;
    if ((mod & KMOD_ALT) != 0) modifiers |= KMOD_LALT;
    return modifiers;
}

// The line number is left out of the comparison: a command built here has none from a text, while
// one parsed back does.
bool SameCommand(Command a, const Command& b) {
    a.line = b.line;
    return a.kind == b.kind && a.frames == b.frames && a.x == b.x && a.y == b.y && a.text == b.text && a.key == b.key &&
           a.modifiers == b.modifiers;
}

}  // namespace

InputRecorder::InputRecorder(std::ostream& out) : out_(out) {
    out_ << "# Recorded by wonderwar --record; play it again with --offscreen --script.\n";
    out_.flush();
}

void InputRecorder::BeginFrame() { ++frame_; }

void InputRecorder::Observe(const SDL_Event& event) {
    if (finished_) return;
    // frame_ is -1 until the first BeginFrame; events before it count as frame 0.
    const long long frame = frame_ < 0 ? 0 : frame_;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; those are skipped here, at the release
            // and for the wheel.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            press_ = Press{event.button.x, event.button.y, Ref<GameObject>(ElementAt(event.button.x, event.button.y))};
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            Released(event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
            KeyPressed(event.key);
            break;
        case SDL_TEXTINPUT:
            // Set while text_ is still empty, so the text keeps the frame of its first character
            // however long typing goes on.
            if (text_.empty()) textFrame_ = frame;
            // Fields drop control characters, and a line could not hold them.
            for (const char c : std::string_view(event.text.text)) {
                if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) text_ += c;
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            FlushText();
            Note(fmt::format("frame {}: wheel turned {} {}, not replayed", frame, event.wheel.preciseX, event.wheel.preciseY));
            break;
        default:
            break;
    }
}

void InputRecorder::Released(int x, int y) {
    if (!press_) return;
    const Press press = std::move(*press_);
    press_.reset();
    // Null both when nothing lay under the press and when the element has died since. IsStale
    // below tells these apart; otherwise a click that destroyed its element could pass for a click
    // on empty ground.
    GameObject* pressed = press.element.Get();
    GameObject* released = ElementAt(x, y);
    const bool still = std::abs(x - press.x) <= kClickSlop && std::abs(y - press.y) <= kClickSlop;
    // A press that ends on another element, or a drag over the field, clicks nothing a
    // click could stand for.
    if (pressed != released || (!pressed && !still) || press.element.IsStale()) {
        FlushText();
        Note(fmt::format("frame {}: pressed at {} {}, let go at {} {}, not replayed", frame_, press.x, press.y, x, y));
        return;
    }
    Command click;
    // An empty path, or no element at all, falls back to the coordinates of the release.
    click.text = pressed ? UIQuery::UniquePath(*pressed) : std::string();
    if (click.text.empty()) {
        click.kind = Kind::ClickAt;
        click.x = x;
        click.y = y;
    } else {
        click.kind = Kind::ClickElement;
    }
    Emit(std::move(click), frame_);
}

void InputRecorder::KeyPressed(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0 || IsModifierKey(key.keysym.sym)) return;
    const std::uint16_t modifiers = Modifiers(key.keysym.mod);
    // Those keys arrive as the text they type.
    const bool typing = key.keysym.sym >= SDLK_SPACE && key.keysym.sym < SDLK_DELETE && (modifiers & ~KMOD_LSHIFT) == 0;
    // Left to SDL_TEXTINPUT, or the character would be recorded twice. Ctrl or Alt makes it a key
    // command even in a field.
    if (typing && InputField::focused()) return;
    Command command;
    command.kind = Kind::Key;
    command.key = key.keysym.sym;
    command.modifiers = modifiers;
    Emit(std::move(command), frame_);
}

void InputRecorder::FlushText() {
    if (text_.empty()) return;
    Command type;
    type.kind = Kind::Type;
    type.text = std::move(text_);
    // A moved-from string has no promised content, and the next FlushText relies on it being
    // empty.
    text_.clear();
    Emit(std::move(type), textFrame_);
}

void InputRecorder::Emit(Command command, long long frame) {
    // Text typed before this command must be written before it. Type is excepted because it comes
    // from FlushText itself.
    if (command.kind != Kind::Type) FlushText();
    // The script cannot go back in time; this also lifts the -1 from before the first BeginFrame
    // to 0.
    if (frame < lastFrame_) frame = lastFrame_;
    const std::string line = InputScript::Format(command);
    // Only what reads back as itself is written as a command.
    bool readsBack = false;
    // An element named "3 4", for instance, would read back as a click at a point, and a key
    // without a name would not parse at all. Such commands become comments.
    try {
        const InputScript parsed = InputScript::Parse(line, "record");
        readsBack = parsed.commands().size() == 1 && SameCommand(parsed.commands().front(), command);
    } catch (const std::exception&) {
        readsBack = false;
    }
    if (!readsBack) {
        Note(fmt::format("frame {}: {}, not replayed", frame, line));
        return;
    }
    // With the script at frame 10 and the command at 25, this writes "wait 15". Commands turned
    // into comments return above without moving lastFrame_, so the next wait covers their frames
    // too.
    if (frame > lastFrame_) {
        Command wait;
        wait.kind = Kind::Wait;
        wait.frames = static_cast<int>(frame - lastFrame_);
        out_ << InputScript::Format(wait) << '\n';
        commands_.push_back(wait);
        lastFrame_ = frame;
    }
    out_ << line << '\n';
    out_.flush();
    commands_.push_back(std::move(command));
}

void InputRecorder::Note(const std::string& text) {
    out_ << "# " << text << '\n';
    out_.flush();
}

void InputRecorder::Finish() {
    if (finished_) return;
    FlushText();
    Command quit;
    quit.kind = Kind::Quit;
    // Goes through Emit, so the script also waits out the idle frames before the end. A press
    // still held is dropped.
    Emit(std::move(quit), frame_ < 0 ? 0 : frame_);
    finished_ = true;
}

}  // namespace platform
