/*
 * Turns a picture path into its fields, or throws an ArtError that quotes the path. The path is
 * split at its slashes, every segment is checked against a narrow character set, and then the
 * group in the second segment decides how many segments are allowed and whether the last one must
 * carry a number. Callers get either a complete result or an exception, never a half-filled one.
 */
#include "PicturePath.h"

#include <charconv>
#include <vector>

#include <fmt/core.h>

#include "ArtError.h"

namespace artgen {
namespace {

// Keeps empty segments, so "a//b" gives three parts and a trailing slash gives an empty last one;
// the segment check can then reject them.
std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        parts.emplace_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

bool SafeSegment(std::string_view part) {
    // The empty case needs its own test because the loop below would let it through. Dots are not
    // allowed at all, so a name with a file extension fails too.
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Splits "<stem><digits>" or "<stem>_<digits>"; false when there is no trailing number.
bool SplitNumber(std::string_view text, bool underscore, std::string& stem, int& number) {
    std::size_t digits = text.size();
    while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
    // At most four digits, so the value cannot overflow an int and the result of from_chars needs
    // no check. The outputs are untouched on every false return.
    if (digits == text.size() || text.size() - digits > 4) return false;
    std::size_t stemEnd = digits;
    if (underscore) {
        if (digits == 0 || text[digits - 1] != '_') return false;
        stemEnd = digits - 1;
    }
    if (stemEnd == 0) return false;
    stem = std::string(text.substr(0, stemEnd));
    std::from_chars(text.data() + digits, text.data() + text.size(), number);
    return true;
}

}  // namespace

PicturePath PicturePath::Parse(std::string_view path) {
    auto bad = [&](std::string_view why) { return ArtError(fmt::format("picture path \"{}\": {}", path, why)); };
    const auto parts = Split(path);
    for (const auto& part : parts) {
        if (!SafeSegment(part)) throw bad("every segment must be letters, digits, '_' or '-'");
    }
    PicturePath result;
    result.path = std::string(path);
    if (parts.size() >= 2 && parts[0] == "Textures" && parts[1] == "Background") {
        if (parts.size() != 4) throw bad("expected Textures/Background/Layer<L>/<name><set>");
        const std::string_view layer = parts[2];
        if (layer.size() != 6 || layer.substr(0, 5) != "Layer" || layer[5] < '1' || layer[5] > '4') {
            throw bad("the background folder must be Layer1 .. Layer4");
        }
        result.group = "Background";
        result.layer = layer[5] - '0';
        if (!SplitNumber(parts[3], false, result.name, result.frame) || result.frame < 1) {
            throw bad("a background layer ends in its set number from 1 (\"near3\")");
        }
        // Indexed by layer - 1, so the order must follow the folders: Layer3 accepts only
        // "faraway<set>".
        static constexpr const char* kNames[] = {"near", "far", "faraway", "farfaraway"};
        if (result.name != kNames[result.layer - 1]) {
            throw bad(fmt::format("pictures of Layer{} are named {}<set>", result.layer, kNames[result.layer - 1]));
        }
        return result;
    }
    if (parts.size() < 2 || parts[0] != "Textures") throw bad("expected Textures/...");
    result.group = parts[1];
    // Must come before the three-segment check below. The name is kept whole, so
    // "booster_bg_level3" stays one name and the frame stays 0.
    if (result.group == "Dialog" && parts.size() == 4) {
        // A dialog's own folder of pictures ("Textures/Dialog/Booster/booster_bg_level3").
        result.kind = parts[2];
        result.name = parts[3];
        return result;
    }
    if (result.group == "UI" || result.group == "Dialog") {
        if (parts.size() != 3) throw bad(fmt::format("expected Textures/{}/<name>[_<n>]", result.group));
        // A numbered UI picture is a frame of an animated one ("spinner_3").
        if (!SplitNumber(parts[2], true, result.name, result.frame)) result.name = parts[2];
        return result;
    }
    if (result.group != "Units" && result.group != "Projectiles" && result.group != "Field") {
        throw bad(fmt::format("unknown picture group \"{}\" (Units, Projectiles, Field, UI, Dialog, Background)", result.group));
    }
    if (parts.size() != 4 && parts.size() != 5) throw bad("expected Textures/<Group>/<Kind>/[<Skin>/]<name>_<n>");
    result.kind = parts[2];
    if (parts.size() == 5) result.skin = parts[3];
    // Unlike UI and dialog names, these must have a frame: "bring_gold_12" becomes "bring_gold"
    // and 12, while "bring_gold" throws.
    if (!SplitNumber(parts.back(), true, result.name, result.frame)) throw bad("the picture name must end in _<frame>");
    return result;
}

}  // namespace artgen
