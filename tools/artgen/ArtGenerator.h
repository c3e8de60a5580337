#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "PicturePath.h"

namespace artgen {

// Draws every picture the game names (PictureScanner) into <out>/<path>.png. The same data
// gives byte-identical files on every run.
class ArtGenerator final {
public:
    // Returns the files written, in path order. Throws ArtError naming the file or path at
    // fault; when a picture path is bad or fails to draw, the others are still written first.
    static std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& assets,
                                                       const std::filesystem::path& out, unsigned workers);

    // The desktop's icon of the game, a square PNG of `size` pixels; throws ArtError naming the file.
    static void WriteIcon(const std::filesystem::path& file, int size);

    // Draws one picture into `file`; `frameCount` is how many frames its state has.
    static void WriteOne(const PicturePath& picture, int frameCount, const std::filesystem::path& file);

    // Frames per state ("Units/Sword//attack" -> 6), from the highest frame number listed.
    static std::map<std::string, int> FrameCounts(const std::vector<PicturePath>& pictures);
    static std::string StateKey(const PicturePath& picture);
};

}  // namespace artgen
