/*
 * Plays a parsed script by turning its commands into SDL events and checks, a frame at a time.
 * Frame walks the commands with next_ and stops at a wait, whose count it keeps in waiting_; the
 * others go through Run to the code for their kind. Input commands check what they need first and
 * only then hand events to the deliver hook, while expectations just read the current engine and
 * the UI. A command that fails goes through Fail, which throws, so nothing after it runs in that
 * call.
 */
#include "platform/input/InputScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputScriptError.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIQuery.h"

namespace platform {

namespace {

using Kind = InputScript::Command::Kind;

// So many visible texts are listed when an expected one is missing.
constexpr std::size_t kTextsListed = 8;

struct ModifierKey {
    std::uint16_t mask;
    SDL_Keycode key;
};
// The order matters to PressKey, which presses from first to last and lets go from last to first.
// A modifier missing here would be left out of the events even if the command's mask had it.
constexpr ModifierKey kModifierKeys[] = {{KMOD_LCTRL, SDLK_LCTRL}, {KMOD_LALT, SDLK_LALT}, {KMOD_LSHIFT, SDLK_LSHIFT}};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, std::uint16_t modifiers) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // The modifiers travel in the event itself, since SDL's own modifier state does not change for
    // events made by hand.
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Length of the longest start of `text` that fits `room` bytes without splitting a character.
std::size_t FittingPrefix(std::string_view text, std::size_t room) {
    if (text.size() <= room) return text.size();
    // text[end] is the first byte left out; while it is a UTF-8 continuation byte, the cut would
    // fall inside a character. With room 31 and a two-byte character at bytes 30 and 31, end moves
    // from 31 to 30 and the whole character waits for the next piece.
    std::size_t end = room;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // Where continuation bytes reach back to the start there is no place to cut. A full piece is
    // returned then, because a length of 0 would keep Type looping forever.
    return end > 0 ? end : room;
}

// The command as a message names it: what it was given in quotes.
std::string Describe(const InputScript::Command& command) {
    const std::string line = InputScript::Format(command);
    const std::size_t space = line.find(' ');
    const bool quoted = command.kind != Kind::Wait && command.kind != Kind::ClickAt && command.kind != Kind::Quit;
    if (!quoted || space == std::string::npos) return line;
    return fmt::format("{} \"{}\"", line.substr(0, space), line.substr(space + 1));
}

std::string Quoted(const std::vector<GameObject*>& objects) {
    std::string list;
    for (const GameObject* object : objects) {
        if (!list.empty()) list += ", ";
        list += fmt::format("\"{}\"", UIQuery::PathOf(*object));
    }
    return list;
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, Hooks hooks) : script_(std::move(script)), hooks_(std::move(hooks)) {
    // Tests the member, because the parameter has been moved from by now.
    if (!hooks_.deliver) throw std::invalid_argument("InputScriptPlayer: nothing to deliver the input to");
}

void InputScriptPlayer::Frame() {
    if (finished()) return;
    // A count of 1 drops to 0 here and the commands go on in this same call. After "wait 3" the
    // next two calls return here and the third runs what follows.
    if (waiting_ > 0 && --waiting_ > 0) return;
    const auto& commands = script_.commands();
    while (!finished()) {
        // next_ moves on before the command runs, so one that throws is not repeated if Frame is
        // called again.
        const Command& command = commands[next_++];
        if (command.kind == Kind::Wait) {
            waiting_ = command.frames;
            // "wait 0" does not end the frame; the next command follows at once.
            if (waiting_ > 0) return;
            continue;
        }
        Run(command);
    }
}

void InputScriptPlayer::Fail(const Command& command, const std::string& what) const {
    throw InputScriptError(script_.source(), command.line, fmt::format("{}: {}", Describe(command), what));
}

void InputScriptPlayer::Run(const Command& command) {
    switch (command.kind) {
        case Kind::ClickAt:
            ClickAt(command, command.x, command.y);
            break;
        case Kind::ClickElement:
            ClickElement(command);
            break;
        case Kind::Key:
            PressKey(command);
            break;
        case Kind::Type:
            Type(command);
            break;
        case Kind::Screenshot:
            if (!hooks_.screenshot) Fail(command, "no screenshots can be taken in this run");
            try {
                hooks_.screenshot(command.text);
            } catch (const std::exception& e) {
                // The hook's own exception knows nothing of the script; Fail adds its name, the
                // line and the command.
                Fail(command, e.what());
            }
            break;
        case Kind::ExpectScene:
            ExpectScene(command);
            break;
        case Kind::ExpectText:
            ExpectText(command);
            break;
        case Kind::Quit:
            // Set before the hook is called, so Frame's loop ends and later commands stay unplayed
            // even without a quit hook.
            finished_ = true;
            if (hooks_.quit) hooks_.quit();
            break;
        case Kind::Wait:
            break;
    }
}

void InputScriptPlayer::ClickAt(const Command& command, int x, int y) {
    // Checked before the first event goes out, so a bad position moves nothing. On a screen 1280
    // wide, x may be 0 to 1279.
    if (x < 0 || y < 0 || x >= Screen::width() || y >= Screen::height()) {
        Fail(command, fmt::format("({}, {}) is outside the {} x {} screen", x, y, Screen::width(), Screen::height()));
    }
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    hooks_.deliver(motion);
    hooks_.deliver(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
    hooks_.deliver(MouseButton(SDL_MOUSEBUTTONUP, x, y));
}

// UI positions count y upward, SDL rows count downward. With a height of 720, a centre at (100.7,
// 20.3) becomes pixel 100 in row 720 - 1 - 20 = 699.
void InputScriptPlayer::ClickElement(const Command& command) {
    const Vector2 centre = UIQuery::CentreOf(FindElement(command));
    // The screen pixel holding the centre, counted from the top left as SDL counts.
    ClickAt(command, static_cast<int>(std::floor(centre.x)), Screen::height() - 1 - static_cast<int>(std::floor(centre.y)));
}

GameObject& InputScriptPlayer::FindElement(const Command& command) const {
    if (!Engine::HasCurrent()) Fail(command, "no game is running");
    std::vector<GameObject*> named = UIQuery::InteractableElements();
    std::erase_if(named, [&command](GameObject* element) { return !UIQuery::Matches(*element, command.text); });
    if (named.empty()) Fail(command, "no active, interactable element has that name");
    // Elements may share a name as long as just one can be hit at its centre, such as a button in
    // a dialog lying over its namesake. The ones that something else covers there drop out before
    // the name counts as ambiguous.
    std::vector<GameObject*> reachable = named;
    std::erase_if(reachable, [](GameObject* element) { return UIQuery::ElementAt(UIQuery::CentreOf(*element)) != element; });
    if (reachable.size() > 1) Fail(command, fmt::format("{} elements have that name: {}", reachable.size(), Quoted(reachable)));
    if (reachable.empty()) {
        const GameObject* over = UIQuery::ElementAt(UIQuery::CentreOf(*named.front()));
        Fail(command, fmt::format("{} is covered{}", Quoted(named),
                                  over ? fmt::format(" by \"{}\"", UIQuery::PathOf(*over)) : std::string()));
    }
    return *reachable.front();
}

void InputScriptPlayer::PressKey(const Command& command) {
    // Grows and shrinks with the modifier events, so each event carries the state after it. For
    // ctrl+shift+A: ctrl down, shift down with both set, A down and up with both, shift up with
    // ctrl left, ctrl up with 0.
    std::uint16_t held = 0;
    for (const ModifierKey& m : kModifierKeys) {
        if ((command.modifiers & m.mask) == 0) continue;
        held |= m.mask;
        hooks_.deliver(KeyEvent(SDL_KEYDOWN, m.key, held));
    }
    hooks_.deliver(KeyEvent(SDL_KEYDOWN, command.key, held));
    hooks_.deliver(KeyEvent(SDL_KEYUP, command.key, held));
    for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
        if ((command.modifiers & it->mask) == 0) continue;
        held &= static_cast<std::uint16_t>(~it->mask);
        hooks_.deliver(KeyEvent(SDL_KEYUP, it->key, held));
    }
}

void InputScriptPlayer::Type(const Command& command) {
    if (!InputField::focused()) Fail(command, "no input field has the focus");
    std::string_view rest = command.text;
    while (!rest.empty()) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // An SDL text event holds a small fixed array, so long text goes out in several events;
        // one byte is kept back for the terminating zero.
        const std::size_t length = FittingPrefix(rest, sizeof(event.text.text) - 1);
        std::copy_n(rest.data(), length, event.text.text);
        hooks_.deliver(event);
        rest.remove_prefix(length);
    }
}

void InputScriptPlayer::ExpectScene(const Command& command) const {
    if (!Engine::HasCurrent()) Fail(command, "no game is running");
    Engine& engine = Engine::Current();
    const std::string& active = engine.activeScene().name();
    if (active == command.text) return;
    // A scene still waiting to load does not satisfy the expectation. It is named only in the
    // message, as a hint that a wait is needed first.
    const auto& pending = engine.scenes().pendingSceneName();
    Fail(command, fmt::format("the active scene is \"{}\"{}", active,
                              pending ? fmt::format(" (\"{}\" loads at the end of this frame)", *pending) : std::string()));
}

void InputScriptPlayer::ExpectText(const Command& command) const {
    if (!Engine::HasCurrent()) Fail(command, "no game is running");
    if (UIQuery::VisibleTextContaining(command.text)) return;
    const std::vector<const Text*> texts = UIQuery::VisibleTexts();
    std::string shown;
    for (std::size_t i = 0; i < texts.size() && i < kTextsListed; ++i) {
        shown += fmt::format("{}\"{}\"", i ? ", " : "", texts[i]->text());
    }
    if (texts.size() > kTextsListed) shown += ", ...";
    Fail(command, texts.empty() ? std::string("no text is visible")
                                : fmt::format("no visible text contains it (visible: {})", shown));
}

}  // namespace platform
