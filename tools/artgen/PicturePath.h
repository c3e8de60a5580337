#pragma once

#include <string>
#include <string_view>

namespace artgen {

// What a picture path asks to be drawn. Recognised forms:
//   Textures/<Group>/<Kind>/<name>_<n>          (Units, Projectiles, Field)
//   Textures/<Group>/<Kind>/<Skin>/<name>_<n>   (the same in a named skin)
//   Textures/UI/<name>[_<n>]                    (a numbered one is a frame)
//   Textures/Dialog/<name>
//   Textures/Dialog/<Folder>/<name>            (the folder is the kind)
//   Textures/Background/Layer<L>/<name><n>      (L = 1 near .. 4 farthest, n = set 1..6)
struct PicturePath final {
    std::string path;
    std::string group;
    std::string kind;
    // Empty when the path names no skin: the kind's default look.
    std::string skin;
    // The state in lower case ("bring_gold"), the item ("arrow", "head"), the UI name or the
    // background layer's name ("faraway").
    std::string name;
    // The frame number; a background's set number.
    int frame = 0;
    // Background layer 1..4, 0 for everything else.
    int layer = 0;

    // Throws ArtError naming the path when it has none of the recognised forms or could leave
    // the output folder (empty segments, "..", characters outside [A-Za-z0-9_-]).
    static PicturePath Parse(std::string_view path);
};

}  // namespace artgen
