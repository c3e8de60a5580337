#pragma once

#include <string_view>

namespace platform {

// What a template field's text names when it is a resource path, so that tools can find the
// file it points at; None for every other field.
enum class ResourceKind {
    None,
    Template,   // "Prefabs/Entities/Ghost"
    Tree,       // "Trees/Soldier"
    Animator,   // "Animators/Sword"
    Picture,    // "Textures/Units/Statue/idle_0" (.png when written without an extension)
    Font,       // "Fonts/Title" (.ttf when written without an extension)
    AudioClip,  // "Audio/SFX_Buy_1" (any extension an audio clip loads from)
};

// "template", "tree", "animator", "picture", "font", "clip"; "" for None.
std::string_view ToString(ResourceKind kind);

}  // namespace platform
