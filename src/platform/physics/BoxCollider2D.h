#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D final : public Collider2D {
public:
    // Local units, before the object's scale.
    Vector2 size() const { return size_; }
    // Reshapes the fixture in place, as SetOffset does. Throws on a negative or non-finite size.
    void SetSize(Vector2 value);

    Rect bounds() const override;

protected:
    void DescribeShape(b2PolygonShape& shape) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace platform
