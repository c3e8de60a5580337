#pragma once

namespace platform {

// How a filled Image is cut: from one side (fillOrigin 0 = left or bottom, 1 = right or top),
// or as a sweep round its centre starting at fillOrigin (0 bottom, 1 right, 2 top, 3 left).
enum class FillMethod { Horizontal, Vertical, Radial };

}  // namespace platform
