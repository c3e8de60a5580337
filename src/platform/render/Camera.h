#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace platform {

// An orthographic 2D camera looking down -z from its object's position, showing the whole
// screen. Screen points are pixels from the lower left; their z is the distance in front of the
// camera (world z minus the camera's z). The camera does not turn: its rotation is ignored.
class Camera final : public Component {
public:
    // The first camera enabled (and active) that still is; null when there is none.
    static Camera* main();

    // Half the visible height, in world units.
    float orthographicSize() const { return orthographicSize_; }
    // Throws std::invalid_argument unless positive and finite.
    void SetOrthographicSize(float size);
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // Screen width / height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // The part of the world shown, as a world rect.
    Rect visibleRect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Like the screen points, in fractions of the screen (0..1 across what is visible).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace platform
