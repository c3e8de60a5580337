#pragma once

namespace platform {

// How a clip's samples are kept once it is loaded.
enum class AudioClipLoadType {
    // Decoded into memory at load: any number of sources may play it at once.
    DecompressOnLoad,
    // Decoded while it plays, on the mixer's single music stream: meant for long music tracks,
    // of which only one plays at a time (starting another stops the first).
    Streaming,
};

}  // namespace platform
