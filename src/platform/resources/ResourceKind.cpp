/*
 * Names each resource kind through a switch; the views refer to string literals, so they stay
 * valid for the whole run.
 */
#include "platform/resources/ResourceKind.h"

namespace platform {

std::string_view ToString(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::None: return "";
        case ResourceKind::Template: return "template";
        case ResourceKind::Tree: return "tree";
        case ResourceKind::Animator: return "animator";
        case ResourceKind::Picture: return "picture";
        case ResourceKind::Font: return "font";
        case ResourceKind::AudioClip: return "clip";
    }
    // Reached only by a value that matches no enumerator.
    return "";
}

}  // namespace platform
