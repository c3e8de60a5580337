/*
 * Keeps one process-wide snapshot of keyboard, mouse and touch state, written by the feeding calls
 * and read by the queries. Held states last until a release, while presses, releases and movements
 * build up over a frame and are cleared by the next BeginFrame. The feeder must therefore call
 * BeginFrame before delivering events, and game code must read after them. Touches have no
 * separate edge flags; their phase carries that information.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <stdexcept>

#include <fmt/core.h>

namespace platform {

namespace {

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct InputState {
    std::bitset<kKeys> held;
    std::bitset<kKeys> down;
    std::bitset<kKeys> up;
    Vector2 mouse;
    Vector2 mouseDelta;
    Vector2 scroll;
    std::array<bool, Input::kMouseButtons> buttonHeld{};
    std::array<bool, Input::kMouseButtons> buttonDown{};
    std::array<bool, Input::kMouseButtons> buttonUp{};
    std::vector<Touch> touches;
};

// Created on first use, so it does not depend on the initialization order of other globals.
InputState& State() {
    static InputState state;
    return state;
}

// Guards the bitset accesses: Count is one past the last valid index, and None stands for keys
// without a mapping.
bool Known(KeyCode key) { return key != KeyCode::None && key != KeyCode::Count; }

size_t Button(int button) {
    if (button < 0 || button >= Input::kMouseButtons) {
        throw std::out_of_range(fmt::format("Input: mouse button {} is not 0 (left), 1 (right) or 2 (middle)", button));
    }
    return static_cast<size_t>(button);
}

// Skips fingers that have already lifted, whose entries stay listed until the next BeginFrame. An
// id reused within the same frame thus starts a new touch instead of reviving the old one.
Touch* Find(std::int64_t fingerId) {
    for (Touch& t : State().touches) {
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    }
    return nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Known(key) && State().held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Known(key) && State().down[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Known(key) && State().up[static_cast<size_t>(key)]; }
bool Input::anyKey() { return State().held.any(); }
bool Input::anyKeyDown() { return State().down.any(); }

Vector2 Input::mousePosition() { return State().mouse; }
Vector2 Input::mousePositionDelta() { return State().mouseDelta; }
bool Input::GetMouseButton(int button) { return State().buttonHeld[Button(button)]; }
bool Input::GetMouseButtonDown(int button) { return State().buttonDown[Button(button)]; }
bool Input::GetMouseButtonUp(int button) { return State().buttonUp[Button(button)]; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range(fmt::format("Input: touch {} asked for, {} fingers are down", index, touches.size()));
    }
    return touches[static_cast<size_t>(index)];
}

// Refers to the live list, so later feeding calls change what the caller sees, and may invalidate
// its iterators. GetTouch returns a copy instead.
const std::vector<Touch>& Input::touches() { return State().touches; }

void Input::BeginFrame() {
    InputState& s = State();
    s.down.reset();
    s.up.reset();
    s.mouseDelta = {};
    s.scroll = {};
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    // Lifted fingers have been visible for one frame by now. They must go before the loop below
    // overwrites the phase that identifies them.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::PressKey(KeyCode key) {
    if (!Known(key)) return;
    InputState& s = State();
    const auto i = static_cast<size_t>(key);
    // Only the change from up to down counts, so keyboard auto-repeat does not report a new press
    // each time.
    if (!s.held[i]) s.down[i] = true;
    s.held[i] = true;
}

void Input::ReleaseKey(KeyCode key) {
    if (!Known(key)) return;
    InputState& s = State();
    const auto i = static_cast<size_t>(key);
    // A release without a known press is ignored, for example one arriving after ReleaseAll has
    // already let go of the key.
    if (s.held[i]) s.up[i] = true;
    s.held[i] = false;
}

void Input::MoveMouse(Vector2 position) {
    InputState& s = State();
    // Adds up, since several moves can arrive in one frame: going from x 10 to 13 and then 18
    // gives a delta of 8.
    s.mouseDelta += position - s.mouse;
    s.mouse = position;
}

void Input::PressMouseButton(int button) {
    InputState& s = State();
    const size_t b = Button(button);
    if (!s.buttonHeld[b]) s.buttonDown[b] = true;
    s.buttonHeld[b] = true;
}

void Input::ReleaseMouseButton(int button) {
    InputState& s = State();
    const size_t b = Button(button);
    if (s.buttonHeld[b]) s.buttonUp[b] = true;
    s.buttonHeld[b] = false;
}

void Input::Scroll(Vector2 notches) { State().scroll += notches; }

void Input::TouchDown(std::int64_t fingerId, Vector2 position) {
    // A second press of a finger that is already down counts as a move, keeping one active entry
    // per id.
    if (Find(fingerId)) {
        TouchMove(fingerId, position);
        return;
    }
    State().touches.push_back({fingerId, position, {}, TouchPhase::Began});
}

void Input::TouchMove(std::int64_t fingerId, Vector2 position) {
    Touch* t = Find(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    // Began survives moves in the same frame; otherwise readers would miss the start of the touch.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(std::int64_t fingerId, Vector2 position) {
    Touch* t = Find(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::ReleaseAll() {
    InputState& s = State();
    // Copies the held keys before they are cleared, and keeps releases already recorded this
    // frame.
    s.up |= s.held;
    s.held.reset();
    for (size_t b = 0; b < s.buttonHeld.size(); ++b) {
        if (s.buttonHeld[b]) s.buttonUp[b] = true;
        s.buttonHeld[b] = false;
    }
    for (Touch& t : s.touches) {
        // A finger that lifted normally this frame keeps Ended, so its gesture is not reported as
        // cancelled.
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    }
}

void Input::Reset() { State() = InputState{}; }

}  // namespace platform
