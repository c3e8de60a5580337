/*
 * Finds data files by resource path in one root folder, then in the fallback folders, and turns
 * them into text, parsed templates or template objects. Text is read from disk at each call, while
 * parsed templates and template objects are cached under the path of the file found. LoadTemplate
 * builds on LoadPrefab, and a set of keys being built stops it from entering the same template
 * twice. Changing the root empties both caches; adding a fallback leaves them alone.
 */
#include "platform/resources/Resources.h"

#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/PrefabBuilder.h"
#include "platform/resources/TemplateError.h"
#include "platform/resources/TextFile.h"

namespace platform {

namespace {

// <prefix>/share/wonderwar/<folder> of an installed program at <prefix>/bin/; empty when the
// running program has no such folder beside it (a build tree).
std::filesystem::path Installed(const char* folder) {
    std::error_code ec;
    // The link leads to the running program, and two steps up from it is the prefix: /usr/bin/game
    // gives /usr, then /usr/share/wonderwar/assets. A failed read counts as not installed.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::filesystem::path data = program.parent_path().parent_path() / "share" / "wonderwar" / folder;
    return std::filesystem::is_directory(data, ec) ? data : std::filesystem::path{};
}

// Each root is the environment's first, then the installed data, then the trees it was built from.
std::filesystem::path DefaultRoot() {
    // A variable set to nothing counts as unset; another value is taken without asking whether the
    // folder exists.
    if (const char* env = std::getenv("WONDERWAR_ASSETS"); env && *env) return env;
    if (std::filesystem::path installed = Installed("assets"); !installed.empty()) return installed;
    return Resources::SourceAssets();
}

std::vector<std::filesystem::path> DefaultFallbackRoots() {
    if (const char* env = std::getenv("WONDERWAR_GENERATED_ASSETS"); env && *env) return {env};
    if (std::filesystem::path installed = Installed("generated"); !installed.empty()) return {installed};
    return {WONDERWAR_GENERATED_ASSETS};
}

bool StaysInside(std::string_view path) {
    // Joining an absolute path to a folder would drop the folder, so it is refused. Whole parts
    // are compared below: "a..b" passes, while "a/../b" is refused although it would end up
    // inside.
    if (path.empty() || path.front() == '/') return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::filesystem::path Resources::SourceAssets() { return WONDERWAR_SOURCE_ASSETS; }

Resources::Resources() : root_(DefaultRoot()), fallbackRoots_(DefaultFallbackRoots()) {}
Resources::~Resources() = default;

void Resources::SetRoot(std::filesystem::path root) {
    ClearCache();
    root_ = std::move(root);
    fallbackRoots_.clear();
}

// The caches can stay: the new folder is asked last, so a path found before still leads to the
// same file.
void Resources::AddFallbackRoot(std::filesystem::path root) { fallbackRoots_.push_back(std::move(root)); }

std::optional<Resources::Found> Resources::Find(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    std::error_code ec;
    auto search = [&](const std::filesystem::path& folder) -> std::optional<Found> {
        const std::filesystem::path base = folder / std::filesystem::path(path);
        if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) return Found{base, folder};
        // Extensions are appended, not swapped in: when "icon.v2" is no file itself,
        // "icon.v2.json" is tried next.
        for (const char* ext : {".json", ".bt", ".txt"}) {
            std::filesystem::path candidate = base;
            candidate += ext;
            if (std::filesystem::is_regular_file(candidate, ec)) return Found{std::move(candidate), folder};
        }
        return std::nullopt;
    };
    if (auto found = search(root_)) return found;
    for (const auto& folder : fallbackRoots_) {
        if (auto found = search(folder)) return found;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
    auto found = Find(path);
    if (!found) return std::nullopt;
    return std::move(found->file);
}

std::optional<std::filesystem::path> Resources::ResolveWithExtension(std::string_view path,
                                                                    std::span<const char* const> extensions) const {
    if (!StaysInside(path)) return std::nullopt;
    std::error_code ec;
    auto search = [&](const std::filesystem::path& folder) -> std::optional<std::filesystem::path> {
        for (const char* extension : extensions) {
            // The bare path is not tried: "a.wav" with the extension ".wav" looks for "a.wav.wav".
            std::filesystem::path candidate = folder / std::filesystem::path(path);
            candidate += extension;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
        return std::nullopt;
    };
    if (auto file = search(root_)) return file;
    for (const auto& folder : fallbackRoots_) {
        if (auto file = search(folder)) return file;
    }
    return std::nullopt;
}

std::string Resources::SearchedFolders() const {
    std::string folders = root_.string();
    for (const auto& folder : fallbackRoots_) folders += ", " + folder.string();
    return folders;
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) const {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    return TextFile::Read(*file);
}

std::string Resources::LoadText(std::string_view path) const {
    auto text = TryLoadText(path);
    if (!text) {
        throw ResourceError(fmt::format("resource \"{}\" not found under {}", path, SearchedFolders()));
    }
    return std::move(*text);
}

Resources::Found Resources::FileFor(std::string_view path) const {
    auto found = Find(path);
    if (!found) throw ResourceError(fmt::format("resource \"{}\" not found under {}", path, SearchedFolders()));
    return std::move(*found);
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
    const Found found = FileFor(path);
    const std::filesystem::path& file = found.file;
    const std::string key = file.string();
    // The key is the file, so "Trees/a" and "Trees/a.json" share one entry when both lead to
    // a.json. The search runs before this lookup, so a file that is gone is an error even when its
    // template is cached.
    if (auto it = prefabs_.find(key); it != prefabs_.end()) return it->second;
    const std::optional<std::string> text = TextFile::Read(file);
    if (!text) throw ResourceError(fmt::format("resource \"{}\" cannot be read ({})", path, key));
    // Errors name the file as it sits under the assets folder, the way designers find it.
    auto prefab = Prefab::Parse(*text, file.lexically_relative(found.folder).generic_string());
    prefabs_.emplace(key, prefab);
    return prefab;
}

GameObject& Resources::LoadTemplate(std::string_view path) {
    const std::string key = FileFor(path).file.string();
    // An entry whose object no longer exists is built again, and the assignment below overwrites
    // it, which emplace would not do.
    if (auto it = templates_.find(key); it != templates_.end() && it->second) return *it->second;
    if (building_.contains(key)) {
        throw TemplateError(fmt::format("template \"{}\" refers to its own template object while it is being built", path));
    }
    std::shared_ptr<const Prefab> prefab = LoadPrefab(path);
    // Marked only after LoadPrefab, whose errors then leave no mark behind. The finished object
    // enters templates_ after the build, so until then this mark is what a nested request for the
    // same file meets.
    building_.insert(key);
    try {
        GameObject& object = PrefabBuilder::BuildInto(prefab, Engine::Current().templateScene());
        building_.erase(key);
        templates_[key] = Ref<GameObject>(&object);
        return object;
    } catch (...) {
        // A mark left here would make the next attempt report a self-reference instead of the real
        // error.
        building_.erase(key);
        throw;
    }
}

void Resources::ClearCache() {
    prefabs_.clear();
    // Moved out first, so a call back into this class during a destroy does not change the map
    // being walked. References handed out by LoadTemplate end here; without an engine the entries
    // are only forgotten.
    auto templates = std::move(templates_);
    templates_.clear();
    if (!Engine::HasCurrent()) return;
    for (auto& [key, object] : templates) {
        if (object) Engine::Current().DestroyImmediate(object.Get());
    }
}

}  // namespace platform
