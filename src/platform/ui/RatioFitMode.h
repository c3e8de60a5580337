#pragma once

namespace platform {

// What an RatioFitter keeps: nothing, the height from the width, the width from the
// height, the whole rect inside the parent, or the parent covered by the rect.
enum class RatioFitMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

}  // namespace platform
