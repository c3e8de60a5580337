#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Vector2.h"

namespace platform {

// Pixel sizes of pictures by resource path ("Textures/UI/bar" -> <assets>/Textures/UI/bar.png),
// read from the file's header without decoding it, so layout works the same with or without a
// renderer. Cached per file and modification time.
class PictureSizes {
public:
    // Empty for an empty path, when no engine is running, or when the file is missing; a file
    // that is there but cannot be read as a picture is also reported to the error log, once.
    static std::optional<Vector2> PixelSize(std::string_view path);
    static void ClearCache();
};

}  // namespace platform
