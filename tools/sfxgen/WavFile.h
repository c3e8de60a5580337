#pragma once

#include <filesystem>
#include <string>

namespace sfxgen {

class Track;

// 16-bit PCM mono WAV files.
class WavFile final {
public:
    WavFile() = delete;

    // The whole file: header and samples, rounded to the nearest step and clamped to [-1, 1].
    static std::string Encode(const Track& track);
    // Writes through a temporary file beside `file` and renames it into place, so that an
    // interrupted build never leaves half a clip. Throws std::runtime_error naming the file.
    static void Write(const std::filesystem::path& file, const Track& track);
};

}  // namespace sfxgen
