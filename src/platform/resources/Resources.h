#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class GameObject;
class Prefab;

// Raised for a resource that is missing or cannot be read; the message names the path.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads data files by resource path ("Configs/entity_creator" -> <root>/Configs/entity_creator.json)
// from the assets folder: $WONDERWAR_ASSETS, else <prefix>/share/wonderwar/assets of a program
// installed in <prefix>/bin, else the assets/ folder of the source tree. Folders of generated
// assets are searched after it, in order: by default $WONDERWAR_GENERATED_ASSETS, else
// <prefix>/share/wonderwar/generated, else the generated/ folder of the build tree this library
// was built in.
class Resources final {
public:
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The assets folder of the source tree this program was built from.
    static std::filesystem::path SourceAssets();

    const std::filesystem::path& root() const { return root_; }
    // Also forgets every cached template and every fallback root: the folder given is the
    // whole search path until fallbacks are added again.
    void SetRoot(std::filesystem::path root);

    const std::vector<std::filesystem::path>& fallbackRoots() const { return fallbackRoots_; }
    // Searched after the root and after the fallback roots added before it; a folder that does
    // not exist (yet) simply holds nothing.
    void AddFallbackRoot(std::filesystem::path root);

    // The file for `path`: as given if it has an extension and exists, else the first of
    // `.json`, `.bt`, `.txt` that exists; the root is searched first, then each fallback root.
    // Empty when none has it. Paths that leave the assets folder ("..", absolute paths) are
    // never resolved.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    // The first existing file of `path` followed by one of `extensions` (".wav"), trying every
    // extension in one folder before the next folder, so that an asset of any listed kind in the
    // root wins over a generated one. Empty when none exists or the path leaves the folders.
    std::optional<std::filesystem::path> ResolveWithExtension(std::string_view path,
                                                              std::span<const char* const> extensions) const;
    std::optional<std::string> TryLoadText(std::string_view path) const;
    // Throws ResourceError naming the path when the resource is missing.
    std::string LoadText(std::string_view path) const;

    // The parsed template at `path` ("Prefabs/Entities/Sword"), cached by file. A missing file
    // is a ResourceError naming the path; a malformed one a TemplateError naming the file.
    std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
    // The template object of `path`: one instance built into the engine's template scene, where
    // it is never awoken, started or updated; cached by file. Look at its components to learn
    // about the template (its GetComponentInChildren needs includeInactive = true), and pass it
    // to Instantiate for live copies.
    GameObject& LoadTemplate(std::string_view path);
    // Forgets cached templates and destroys the template objects built so far.
    void ClearCache();

private:
    struct Found {
        std::filesystem::path file;
        // The folder the file was found in, for names relative to it.
        std::filesystem::path folder;
    };

    std::optional<Found> Find(std::string_view path) const;
    Found FileFor(std::string_view path) const;
    // "<root>" or "<root>, <fallback>, ..." for messages about a missing resource.
    std::string SearchedFolders() const;

    std::filesystem::path root_;
    std::vector<std::filesystem::path> fallbackRoots_;
    std::unordered_map<std::string, std::shared_ptr<const Prefab>> prefabs_;
    std::unordered_map<std::string, Ref<GameObject>> templates_;
    // Template objects being built, to report a template that needs itself to be built.
    std::unordered_set<std::string> building_;
};

}  // namespace platform
