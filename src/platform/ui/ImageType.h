#pragma once

namespace platform {

// How an Image covers its rect: stretched, nine-sliced, or cut by its fill amount.
enum class ImageType { Simple, Sliced, Filled };

}  // namespace platform
