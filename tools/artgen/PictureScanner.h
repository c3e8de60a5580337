#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Collects every picture path the game's data and code name, so that the pictures drawn can
// never drift from what is referenced: the frames of assets/Animators/*.json, every string that
// starts with "Textures/" anywhere in assets/Prefabs/**/*.json, and the pictures the code asks
// for by name (health bars, background layers).
class PictureScanner final {
public:
    struct Found {
        std::string path;
        // Where the path was first seen: "<file>: <field>", or "code" for CodeNamedPictures.
        std::string source;
    };

    // Sorted by path and without duplicates. Throws ArtError naming the file, line and field of
    // malformed JSON or an animator of the wrong shape.
    static std::vector<Found> Scan(const std::filesystem::path& assets);

    // The pictures named in code: the three health bar parts and, for sets 1..6, the background
    // layers Layer1/near<n>, Layer2/mid<n>, Layer3/far<n>, Layer4/farfaraway<n> (nearest first).
    static std::vector<std::string> CodeNamedPictures();
    static constexpr int kBackgroundSets = 6;
};

}  // namespace artgen
