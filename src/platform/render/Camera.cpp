/*
 * Converts points between world, viewport and screen space for an orthographic camera and tracks
 * which cameras are enabled. OnEnable and OnDisable maintain a shared list from which main()
 * picks. The conversions all rest on visibleRect(), and the screen ones go through viewport
 * fractions scaled by the pixel size.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "platform/core/Transform.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

// In the order they were enabled.
std::vector<Camera*>& Enabled() {
    // Holds plain pointers without owning them, so a camera must leave the list before it dies;
    // the destructor sees to that even if OnDisable did not run.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Enabled()) {
        if (camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
    auto& cameras = Enabled();
    // Skips a camera already listed, so it keeps its place. One that was disabled and enabled
    // again goes to the back.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

void Camera::SetOrthographicSize(float size) {
    // A positive size keeps the visible height above zero, which the viewport conversion divides
    // by.
    if (!std::isfinite(size) || size <= 0.0f) {
        throw std::invalid_argument(fmt::format("Camera: orthographic size {} must be positive", size));
    }
    orthographicSize_ = size;
}

// Both sides are cast first, as integer division would turn 1920 / 1080 into 1.
float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Rect Camera::visibleRect() const {
    const Vector3 centre = transform().position();
    const float halfHeight = orthographicSize_;
    const float halfWidth = halfHeight * aspect();
    // With size 5 at the origin on a 2000 x 1000 screen, the aspect is 2 and the rect is x -10, y
    // -5, width 20, height 10.
    return {centre.x - halfWidth, centre.y - halfHeight, halfWidth * 2.0f, halfHeight * 2.0f};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Rect view = visibleRect();
    return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, world.z - transform().position().z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Rect view = visibleRect();
    // Exact reverse of WorldToViewportPoint: z comes in as a distance from the camera and goes out
    // as a world z.
    return {view.x + viewport.x * view.width, view.y + viewport.y * view.height, transform().position().z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

}  // namespace platform
