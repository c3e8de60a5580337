#pragma once

#include "platform/core/Component.h"

namespace game {

// A cloud drifting left across the screen, coming back in from the right once it has gone.
// `speed` is canvas units per frame, so it stops with the game only when the time scale does.
class Cloud final : public platform::Component {
public:
    void Start() override;
    void Update() override;

    // Editor value.
    float speed = 0.3f;

private:
    float length_ = 0.0f;
};

}  // namespace game
