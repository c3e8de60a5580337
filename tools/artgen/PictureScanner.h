#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Collects every picture path the game's data and code name, so that the pictures drawn can
// never drift from what is referenced: the frames of assets/Animators/*.json, every string that
// starts with "Textures/" anywhere in assets/Prefabs/**/*.json (background layers included), the
// pictures the code asks for by name (the health bar parts), and every Units picture again in
// each skin its kind is dressed in (SkinTable).
class PictureScanner final {
public:
    struct Found {
        std::string path;
        // Where the path was first seen: "<file>: <field>", "code" for CodeNamedPictures, or
        // "skin <Skin> of <source>" for a skinned variant.
        std::string source;
    };

    // Sorted by path and without duplicates. Throws ArtError naming the file, line and field of
    // malformed JSON or an animator of the wrong shape.
    static std::vector<Found> Scan(const std::filesystem::path& assets);

    // The pictures named in code: the three health bar parts, and those the dialogs build from a
    // state (switches, stars, the booster shop's backdrops, the upgrade dialog's figures).
    static std::vector<std::string> CodeNamedPictures();
};

}  // namespace artgen
