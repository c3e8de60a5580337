/*
 * Turns this frame's pointer, arrow key and wheel input into one sideways step of the follower's
 * pan target. Drags are gathered in screen pixels and scaled to world units, then the other inputs
 * are added. The drag flags carry over between frames, so whether a drag counts is decided once,
 * at its press.
 */
#include "platform/input/CameraPanner.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollower.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIRaycast.h"

namespace platform {

void CameraPanner::SetKeySpeed(float unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond) || unitsPerSecond < 0.0f) {
        throw std::invalid_argument(fmt::format("CameraPanner: keySpeed {} must be 0 or more", unitsPerSecond));
    }
    keySpeed_ = unitsPerSecond;
}

void CameraPanner::SetWheelStep(float units) {
    if (!std::isfinite(units)) {
        throw std::invalid_argument(fmt::format("CameraPanner: wheelStep {} is not finite", units));
    }
    wheelStep_ = units;
}

// A view 20 units wide on a 1000 pixel screen gives 0.02. Without any camera the result is 0,
// which turns drags off but leaves keys and wheel working.
float CameraPanner::UnitsPerPixel() const {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) camera = Camera::main();
    if (!camera) return 0.0f;
    return camera->visibleRect().width / static_cast<float>(Screen::width());
}

// A drag cut short here does not resume on enabling; it takes a new press.
void CameraPanner::OnDisable() {
    mouseDrag_ = false;
    fingerDrag_ = false;
}

void CameraPanner::Update() {
    CameraFollower* follower = GetComponent<CameraFollower>();
    Transform* target = follower ? follower->panTarget() : nullptr;
    if (!target) {
        if (!reportedMissing_) {
            reportedMissing_ = true;
            Log::Error().error("CameraPanner on \"{}\" needs a CameraFollower with a pan target on the same object",
                               gameObject().name());
        }
        return;
    }

    float pixels = 0.0f;  // of pointer movement to follow, screen pixels
    // The movement of the press frame came before the press, so it is not part of the drag.
    if (Input::GetMouseButtonDown(0)) {
        mouseDrag_ = UIRaycast::Raycast(Input::mousePosition()) == nullptr;
    } else if (mouseDrag_) {
        pixels += Input::mousePositionDelta().x;
    }
    // Runs after the press check, so a press and release within one frame leaves no drag behind.
    if (!Input::GetMouseButton(0)) mouseDrag_ = false;
    // One finger pans; more than one is some other gesture.
    if (Input::touchCount() == 1) {
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            fingerDrag_ = UIRaycast::Raycast(touch.position) == nullptr;
            dragFinger_ = touch.fingerId;
        } else if (fingerDrag_ && touch.fingerId == dragFinger_) {
            pixels += touch.deltaPosition.x;
        }
        // Checked after the movement is added, so the lifting finger's last stretch still counts.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) fingerDrag_ = false;
    } else {
        // When a second finger lifts again, the remaining one does not resume panning, because its
        // phase is no longer Began.
        fingerDrag_ = false;
    }

    // Negative because the view moves against the pointer: at 0.02 units a pixel, dragging 50
    // pixels right moves the target 1 unit left.
    float units = -pixels * UnitsPerPixel();
    const float seconds = Time::unscaledDeltaTime();
    if (Input::GetKey(KeyCode::RightArrow)) units += keySpeed_ * seconds;
    if (Input::GetKey(KeyCode::LeftArrow)) units -= keySpeed_ * seconds;
    const Vector2 wheel = Input::mouseScrollDelta();
    units += (wheel.y + wheel.x) * wheelStep_;
    // An idle frame leaves the target where it is, without even clamping it.
    if (units == 0.0f) return;

    Vector3 position = target->position();
    position.x = follower->ClampX(position.x + units);
    target->SetPosition(position);
}

}  // namespace platform
