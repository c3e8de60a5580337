#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
}

namespace engine {

// What a unit creator needs of its create button on the battle screen: the radial image it
// drains over each unit's build time (its first child's text shows the units still ordered)
// and the cancel control it shows while it builds.
class ICreateButton : public platform::Component {
public:
    ~ICreateButton() override = default;

    // Null when the button has no progress image.
    virtual platform::Image* GetProgress() = 0;
    virtual void ShowCancelButton() = 0;
    virtual void HideCancelButton() = 0;
};

}  // namespace engine
