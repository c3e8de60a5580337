#pragma once

#include "platform/math/Vector2.h"

namespace platform {

class GameObject;

// What a press on the screen lands on, for the input backend. Presses are taken by enabled
// Images and Texts marked raycastTarget, with a RectTransform, under a root Canvas, in active
// objects whose canvas groups block raycasts, inside the RectMasks above them. The topmost is the one drawn last: the highest
// canvas sorting order, then the latest in hierarchy order (active scene, then persistent one).
class UIRaycast {
public:
    // The object of the topmost graphic under `screenPoint` (pixels), or null.
    static GameObject* Raycast(Vector2 screenPoint);
    // Presses the nearest Button on or above what Raycast finds. A button that cannot be used
    // still takes the press, so nothing underneath gets it. Returns whether a button acted.
    static bool Click(Vector2 screenPoint);
};

}  // namespace platform
