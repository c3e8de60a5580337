#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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
// from the assets folder: $WONDERWAR_ASSETS, else the assets/ folder of the source tree.
class Resources final {
public:
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Also forgets every cached template.
    void SetRoot(std::filesystem::path root);

    // The file for `path`: as given if it has an extension and exists, else the first of
    // `.json`, `.bt`, `.txt` that exists. Empty when none does. Paths that leave the
    // assets folder ("..", absolute paths) are never resolved.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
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
    std::filesystem::path FileFor(std::string_view path) const;

    std::filesystem::path root_;
    std::unordered_map<std::string, std::shared_ptr<const Prefab>> prefabs_;
    std::unordered_map<std::string, Ref<GameObject>> templates_;
    // Template objects being built, to report a template that needs itself to be built.
    std::unordered_set<std::string> building_;
};

}  // namespace platform
