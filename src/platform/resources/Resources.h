#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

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
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The file for `path`: as given if it has an extension and exists, else the first of
    // `.json`, `.bt`, `.txt` that exists. Empty when none does. Paths that leave the
    // assets folder ("..", absolute paths) are never resolved.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::optional<std::string> TryLoadText(std::string_view path) const;
    // Throws ResourceError naming the path when the resource is missing.
    std::string LoadText(std::string_view path) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
