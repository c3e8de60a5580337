#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace platform {

// What the player is doing with keyboard, mouse and fingers, as of this frame. Positions are
// screen pixels from the lower left, like Screen and Camera. "Down" and "Up" are true only in the
// frame the press or release arrived; a press and release within one frame shows both.
//
// An input backend (SdlInput) feeds it: BeginFrame once before the frame's events, then one call
// per event. Tests feed it the same way.
class Input {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static Vector2 mousePosition();
    // Movement of the mouse since the last frame.
    static Vector2 mousePositionDelta();
    // Throw std::out_of_range for a button outside 0..kMouseButtons-1.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel notches this frame: y positive turned away from the player, x positive to the right.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // Throws std::out_of_range outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Feeding. Forgets last frame's presses, releases, wheel turns, mouse movement and lifted
    // fingers; the fingers still down become Stationary until they move.
    static void BeginFrame();
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void MoveMouse(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void Scroll(Vector2 notches);
    static void TouchDown(std::int64_t fingerId, Vector2 position);
    static void TouchMove(std::int64_t fingerId, Vector2 position);
    static void TouchUp(std::int64_t fingerId, Vector2 position);
    // Every finger is cancelled and every key and button released (the window lost focus).
    static void ReleaseAll();
    // Back to no input at all (tests start from it).
    static void Reset();
};

}  // namespace platform
