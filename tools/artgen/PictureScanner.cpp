/*
 * Lists the pictures the game's assets ask for, each with a note of where it was first named.
 * Animator files are read strictly, as states with arrays of frames, while prefab files are
 * searched at any depth for strings starting with "Textures/"; names that the code builds itself
 * are added from a fixed list. Everything gathers in one map from path to source, which drops
 * duplicates and sorts the result, and the skin variants are derived from that map at the end.
 */
#include "PictureScanner.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "ArtError.h"
#include "SkinTable.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps line ends as they are, so the parser's error offsets count the file's real
    // bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ArtError(fmt::format("{}: cannot be read", file.string()));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

rapidjson::Document Parse(const fs::path& file, const std::string& text) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseTrailingCommasFlag | rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
    if (doc.HasParseError()) {
        const std::size_t offset = doc.GetErrorOffset();
        const auto before = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
        const auto line = 1 + std::count(text.begin(), before, '\n');
        const auto lineStart = std::find(std::make_reverse_iterator(before), text.rend(), '\n').base();
        throw ArtError(fmt::format("{}:{}:{}: {}", file.string(), line, before - lineStart + 1,
                                   rapidjson::GetParseError_En(doc.GetParseError())));
    }
    return doc;
}

using Sources = std::map<std::string, std::string>;

// Walks the value recursively and builds the field's path on the way, such as "children[2].image",
// for the source note. Strings without the prefix and all other kinds of value are skipped
// silently.
void CollectTextures(const fs::path& file, const std::string& field, const rapidjson::Value& value, Sources& out) {
    if (value.IsString()) {
        const std::string_view text(value.GetString(), value.GetStringLength());
        // emplace leaves an existing entry alone, so a path keeps the first place that named it.
        if (text.starts_with("Textures/")) out.emplace(text, fmt::format("{}: field \"{}\"", file.string(), field));
    } else if (value.IsArray()) {
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
            CollectTextures(file, fmt::format("{}[{}]", field, i), value[i], out);
        }
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            const std::string name(member.name.GetString(), member.name.GetStringLength());
            CollectTextures(file, field.empty() ? name : field + "." + name, member.value, out);
        }
    }
}

void CollectFrames(const fs::path& file, const rapidjson::Document& doc, Sources& out) {
    auto bad = [&](const std::string& field, std::string_view why) {
        return ArtError(fmt::format("{}: field \"{}\": {}", file.string(), field, why));
    };
    // The order matters: rapidjson does not allow looking up a member on a non-object or one that
    // is absent, so each test guards the next.
    if (!doc.IsObject() || !doc.HasMember("states") || !doc["states"].IsObject()) {
        throw bad("states", "an animator needs an object of states");
    }
    for (const auto& state : doc["states"].GetObject()) {
        const std::string field = fmt::format("states.{}.frames", state.name.GetString());
        if (!state.value.IsObject() || !state.value.HasMember("frames") || !state.value["frames"].IsArray()) {
            throw bad(field, "a state needs an array of frames");
        }
        const auto& frames = state.value["frames"];
        for (rapidjson::SizeType i = 0; i < frames.Size(); ++i) {
            if (!frames[i].IsString()) throw bad(fmt::format("{}[{}]", field, i), "a frame is a picture path string");
            // Every frame string is taken, whatever it starts with, so a mistyped path still
            // reaches the result instead of vanishing as it would in a prefab.
            out.emplace(std::string(frames[i].GetString(), frames[i].GetStringLength()),
                        fmt::format("{}: field \"{}[{}]\"", file.string(), field, i));
        }
    }
}

// The parts are views into the argument, so they are good only while its text lives.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

std::vector<fs::path> JsonFiles(const fs::path& folder, bool recursive) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A missing folder counts as one without files and is no error.
    if (!fs::is_directory(folder, ec)) return files;
    auto take = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder)) take(entry);
    }
    // Directory order differs between machines; the output must not.
    std::sort(files.begin(), files.end());
    return files;
}

// Textures/Units/<Kind>/<name>_<n> -> the same picture in each skin the game dresses <Kind> in.
void AddSkinVariants(Sources& found) {
    // Collected apart so that the loop does not meet its own additions; the merge then keeps
    // entries already found under the same path.
    Sources variants;
    for (const auto& [path, source] : found) {
        const auto parts = SplitPath(path);
        // Exactly four segments means no skin is named yet; a path with a skin has five and is
        // left as it is.
        if (parts.size() != 4 || parts[0] != "Textures" || parts[1] != "Units") continue;
        for (const auto& skin : SkinTable::VariantsOf(parts[2])) {
            variants.emplace(fmt::format("Textures/Units/{}/{}/{}", parts[2], skin, parts[3]),
                             fmt::format("skin {} of {}", skin, source));
        }
    }
    found.merge(variants);
}

}  // namespace

std::vector<std::string> PictureScanner::CodeNamedPictures() {
    std::vector<std::string> paths{"Textures/UI/health_bar_bg", "Textures/UI/health_bar_green",
                                   "Textures/UI/health_bar_red"};
    // The dialogs build these names from a state: a switch on or off, a star lit or not.
    for (const char* name : {"Music", "Sound", "Star"}) {
        for (int on = 0; on <= 1; ++on) paths.push_back(fmt::format("Textures/Dialog/{}{}", name, on));
    }
    // The booster shop's backdrop by the last level reached.
    for (int level : {1, 3, 4, 10}) paths.push_back(fmt::format("Textures/Dialog/Booster/booster_bg_level{}", level));
    // The upgrade dialog's figures, by the tier the kind's total of levels has reached.
    for (const char* kind : {"Statue", "Miner", "Sword", "Archer", "Spear", "Wizard", "Giant"}) {
        // Compared through string_view, since == on two C strings would compare their addresses.
        // The miner's names run from "Miner_Up0" to "Miner_Up3", the others' from "Level0" to
        // "Level3".
        const char* tier = std::string_view(kind) == "Miner" ? "Up" : "Level";
        for (int n = 0; n <= 3; ++n) paths.push_back(fmt::format("Textures/Dialog/Upgrade/{}_{}{}", kind, tier, n));
    }
    return paths;
}

std::vector<PictureScanner::Found> PictureScanner::Scan(const fs::path& assets) {
    std::error_code ec;
    if (!fs::is_directory(assets, ec)) throw ArtError(fmt::format("{}: no such assets folder", assets.string()));
    Sources found;
    for (const auto& file : JsonFiles(assets / "Animators", false)) {
        CollectFrames(file, Parse(file, ReadFile(file)), found);
    }
    for (const auto& file : JsonFiles(assets / "Prefabs", true)) {
        CollectTextures(file, "", Parse(file, ReadFile(file)), found);
    }
    for (auto& path : CodeNamedPictures()) found.emplace(std::move(path), "code");
    // Runs last because it only extends what is already in the map. The order of the steps above
    // also sets whose note wins: animators, then prefabs, then code.
    AddSkinVariants(found);
    std::vector<Found> result;
    // The map's keys are const and have to be copied; the notes can be moved out, as the map is
    // done with.
    for (auto& [path, source] : found) result.push_back({path, std::move(source)});
    return result;
}

}  // namespace artgen
