#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where a picture of a skinned look lives: the skin is a folder just above the picture's name,
// "Textures/Units/Sword/idle_0" in skin "Level2" being "Textures/Units/Sword/Level2/idle_0".
// Kinds without pictures of a skin keep their own, so a skin never makes anything disappear.
class SkinnedPicture final {
public:
    SkinnedPicture() = delete;

    // The skinned path, whether or not it exists; `picture` itself for an empty skin or path.
    static std::string Path(std::string_view picture, std::string_view skin);
    // The skinned path when the running engine's resources have that picture (".png" when the
    // path has no extension), else `picture`.
    static std::string Resolve(std::string_view picture, std::string_view skin);
};

}  // namespace platform
