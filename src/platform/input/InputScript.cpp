/*
 * Reads script text into commands and writes commands back as lines. Parse cuts the text into
 * lines and gives the first word and the remainder of each to a LineReader, which finds the kind
 * in kWords and checks the arguments. A fault throws InputScriptError with the source and line, so
 * a script is read whole or not at all. Load only fetches the file's text for Parse. Reading and
 * Format share kModifiers, which keeps key prefixes the same both ways.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include <SDL_keyboard.h>
#include <fmt/core.h>

#include "platform/input/InputScriptError.h"

namespace platform {

namespace {

using Kind = InputScript::Command::Kind;

// Far more than any script waits; it keeps a typo from freezing a run for days.
constexpr int kMostFrames = 60 * 60 * 60 * 24;

// The prefix includes its '+', so removing it leaves just the rest of the key's name.
struct Modifier {
    std::string_view prefix;
    std::uint16_t mask;
};
constexpr Modifier kModifiers[] = {{"shift+", KMOD_LSHIFT}, {"ctrl+", KMOD_LCTRL}, {"alt+", KMOD_LALT}};

struct Word {
    std::string_view name;
    Kind kind;
};
// "click" starts out as ClickAt; ReadClick changes the kind when the argument is not a point.
constexpr Word kWords[] = {{"wait", Kind::Wait},
                           {"click", Kind::ClickAt},
                           {"key", Kind::Key},
                           {"type", Kind::Type},
                           {"screenshot", Kind::Screenshot},
                           {"expect-scene", Kind::ExpectScene},
                           {"expect-text", Kind::ExpectText},
                           {"quit", Kind::Quit}};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Digits only, checked first because from_chars would take a minus sign. Empty text, "-1", "+5"
// and values too large for an int, such as 2147483648, all give nullopt.
std::optional<int> Number(std::string_view s) {
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The casts matter: std::tolower is undefined for negative values, which a plain char may hold.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

class LineReader final {
public:
    // Keeps a reference to `source`, so the string must outlive the reader; Parse makes a reader
    // for each line from the script's own source_.
    LineReader(const std::string& source, int line) : source_(source), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const { throw InputScriptError(source_, line_, what); }

    // `rest` still begins with the space or tab after the word, or is empty if nothing followed.
    // Most kinds use the trimmed form; type needs the raw one.
    InputScript::Command Read(std::string_view word, std::string_view rest) const {
        const auto known = std::find_if(std::begin(kWords), std::end(kWords), [word](const Word& w) { return w.name == word; });
        if (known == std::end(kWords)) {
            Fail(fmt::format("unknown command \"{}\" (known: wait, click, key, type, screenshot, expect-scene, "
                             "expect-text, quit)",
                             word));
        }
        InputScript::Command command;
        command.kind = known->kind;
        command.line = line_;
        const std::string_view trimmed = Trim(rest);
        switch (command.kind) {
            case Kind::Wait: {
                const std::optional<int> frames = Number(trimmed);
                if (!frames || *frames > kMostFrames) {
                    Fail(fmt::format("wait takes a number of frames from 0 to {}, not \"{}\"", kMostFrames, trimmed));
                }
                command.frames = *frames;
                break;
            }
            case Kind::ClickAt:
                ReadClick(trimmed, command);
                break;
            case Kind::Key:
                ReadKey(trimmed, command);
                break;
            case Kind::Type:
                // Spaces are part of what is typed; only the one after the word separates.
                if (rest.empty()) Fail("type needs the text to type");
                // Drops the one separator: "type", two spaces and "hi" types a space and then
                // "hi".
                command.text = std::string(rest.substr(1));
                if (command.text.empty()) Fail("type needs the text to type");
                break;
            case Kind::Screenshot:
                // The two dot names and both kinds of slash are refused, so the name cannot point
                // to another folder.
                if (trimmed.empty() || trimmed == "." || trimmed == ".." ||
                    trimmed.find_first_of("/\\") != std::string_view::npos) {
                    Fail(fmt::format("screenshot takes a plain file name without folders, not \"{}\"", trimmed));
                }
                command.text = std::string(trimmed);
                break;
            case Kind::ExpectScene:
            case Kind::ExpectText:
                if (trimmed.empty()) Fail(fmt::format("{} needs what to expect", word));
                command.text = std::string(trimmed);
                break;
            case Kind::Quit:
                if (!trimmed.empty()) Fail(fmt::format("quit takes nothing, not \"{}\"", trimmed));
                break;
            // No entry of kWords has this kind, so it does not arrive here; ReadClick sets it
            // after the switch has chosen.
            case Kind::ClickElement:
                break;
        }
        return command;
    }

private:
    void ReadClick(std::string_view rest, InputScript::Command& command) const {
        if (rest.empty()) Fail("click needs X Y or the name of an element");
        const size_t space = rest.find_first_of(" \t");
        // Two numbers make a point, anything else a name: "10 20" is a point, while "42", "Start
        // Button" and "10 20 30" name elements.
        if (space != std::string_view::npos) {
            const std::optional<int> x = Number(rest.substr(0, space));
            const std::optional<int> y = Number(Trim(rest.substr(space)));
            if (x && y) {
                command.x = *x;
                command.y = *y;
                return;
            }
        }
        // Each of these would leave an empty name in the path, as "/Menu", "Menu/" and "A//B" do.
        if (rest.front() == '/' || rest.back() == '/' || rest.find("//") != std::string_view::npos) {
            Fail(fmt::format("click \"{}\": a path names objects between single slashes", rest));
        }
        command.kind = Kind::ClickElement;
        command.text = std::string(rest);
    }

    void ReadKey(std::string_view rest, InputScript::Command& command) const {
        std::string_view name = rest;
        // Repeats until a pass removes nothing, so prefixes may come in any order: "ctrl+shift+a"
        // loses "ctrl+" in the first pass and "shift+" in the second.
        for (bool found = true; found;) {
            found = false;
            for (const Modifier& m : kModifiers) {
                // Strictly longer, so a prefix never uses up the whole name: "ctrl++" leaves the
                // key "+", and "shift+" alone is looked up as a key name.
                if (name.size() > m.prefix.size() && StartsWithNoCase(name, m.prefix)) {
                    command.modifiers |= m.mask;
                    name.remove_prefix(m.prefix.size());
                    found = true;
                }
            }
        }
        if (name.empty()) Fail("key needs the name of a key");
        // SDL wants a null-terminated string, which a view into the middle of the script is not.
        command.key = SDL_GetKeyFromName(std::string(name).c_str());
        if (command.key == SDLK_UNKNOWN) Fail(fmt::format("key \"{}\": no key has that name", name));
    }

    const std::string& source_;
    int line_;
};

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string source) {
    InputScript script;
    script.source_ = std::move(source);
    // Counts blank and comment lines too, so errors give the line as an editor shows it.
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // Lets files with Windows line endings read the same; otherwise the '\r' would end up in
        // typed text and names.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
        // Trim is only a test here: trailing spaces stay in `line` because type keeps them. A '#'
        // starts a comment only at the front, so "type a # b" types all of "a # b".
        if (Trim(line).empty() || line.front() == '#') continue;
        const size_t space = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
        script.commands_.push_back(LineReader(script.source_, number).Read(word, rest));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputScriptError(file.string(), 0, fmt::format("cannot be read ({})", std::strerror(errno)));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw InputScriptError(file.string(), 0, "cannot be read to its end");
    return Parse(text.str(), file.string());
}

// Writes the fields as they are, without checking them: text that breaks the rules of Parse gives
// a line that fails or reads back differently. InputRecorder therefore parses each line again
// before writing it as a command.
std::string InputScript::Format(const Command& command) {
    switch (command.kind) {
        case Kind::Wait:
            return fmt::format("wait {}", command.frames);
        case Kind::ClickAt:
            return fmt::format("click {} {}", command.x, command.y);
        case Kind::ClickElement:
            return fmt::format("click {}", command.text);
        case Kind::Key: {
            std::string line = "key ";
            // Prefixes come out in table order, shift, ctrl, alt, whatever order they were read
            // in.
            for (const Modifier& m : kModifiers) {
                if ((command.modifiers & m.mask) != 0) line += m.prefix;
            }
            // SDL gives an empty name for a key it cannot name; the line is then "key " and
            // ReadKey refuses it.
            return line + SDL_GetKeyName(command.key);
        }
        case Kind::Type:
            return fmt::format("type {}", command.text);
        case Kind::Screenshot:
            return fmt::format("screenshot {}", command.text);
        case Kind::ExpectScene:
            return fmt::format("expect-scene {}", command.text);
        case Kind::ExpectText:
            return fmt::format("expect-text {}", command.text);
        case Kind::Quit:
            return "quit";
    }
    return {};
}

}  // namespace platform
