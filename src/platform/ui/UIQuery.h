#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"

namespace platform {

class GameObject;
class Text;

// Finding the screen UI by what a person sees of it, for scripted input and its recorder:
// elements (the objects that hold a Button or an InputField) by name or path, and the texts on
// the screen. Only the active and the persistent scene are searched, and only under an enabled
// root Canvas. Positions are screen pixels from the lower left.
//
// A path names an object by the last names of its hierarchy path: "Ok" is every object named
// Ok, "Dialog/Ok" every Ok whose parent is named Dialog.
class UIQuery final {
public:
    // Elements that can be used now, with a RectTransform, in hierarchy order: a Button that is
    // interactable, or an InputField that takes text and that no canvas group locks.
    static std::vector<GameObject*> InteractableElements();
    // Those of them whose centre a press reaches (nothing drawn over it takes the press).
    static std::vector<GameObject*> ReachableElements();
    // The element a press at `screenPoint` lands on: the nearest object holding a Button or an
    // InputField on or above what UIRaycast finds there; null when none.
    static GameObject* ElementAt(Vector2 screenPoint);
    // The centre of the object's RectTransform; throws std::invalid_argument without one.
    static Vector2 CentreOf(const GameObject& object);

    // The names from the root down, joined by '/'.
    static std::string PathOf(const GameObject& object);
    static bool Matches(const GameObject& object, std::string_view path);
    // The shortest path that names `element` and no other reachable element; empty when no
    // path does (two elements of the same path, or a name that holds a '/').
    static std::string UniquePath(const GameObject& element);

    // Texts being drawn: enabled and not empty, in an active object under an enabled root
    // Canvas, not faded out by their colour or canvas groups, with some of their rect on the
    // screen and inside the masks above them. In hierarchy order.
    static std::vector<const Text*> VisibleTexts();
    // The first of VisibleTexts whose text contains `part`; null when none does.
    static const Text* VisibleTextContaining(std::string_view part);
};

}  // namespace platform
