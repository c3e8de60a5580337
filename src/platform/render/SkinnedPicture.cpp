/*
 * Builds the path of a picture inside its skin's folder, and falls back to the plain path when the
 * running engine's resources lack the skinned one.
 */
#include "platform/render/SkinnedPicture.h"

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace platform {

std::string SkinnedPicture::Path(std::string_view picture, std::string_view skin) {
    if (skin.empty() || picture.empty()) return std::string(picture);
    const std::size_t slash = picture.rfind('/');
    std::string skinned;
    skinned.reserve(picture.size() + skin.size() + 1);
    if (slash != std::string_view::npos) skinned.append(picture.substr(0, slash + 1));
    // Without a slash the skin folder leads the path, so "idle_0" in "Level2" gives
    // "Level2/idle_0".
    skinned.append(skin).append("/").append(picture.substr(slash == std::string_view::npos ? 0 : slash + 1));
    return skinned;
}

std::string SkinnedPicture::Resolve(std::string_view picture, std::string_view skin) {
    if (skin.empty() || picture.empty() || !Engine::HasCurrent()) return std::string(picture);
    std::string skinned = Path(picture, skin);
    // The extension goes on this copy only, so the returned path keeps the caller's form.
    std::string lookup = skinned;
    if (!std::filesystem::path(lookup).has_extension()) lookup += ".png";
    if (Engine::Current().resources().Resolve(lookup)) return skinned;
    return std::string(picture);
}

}  // namespace platform
