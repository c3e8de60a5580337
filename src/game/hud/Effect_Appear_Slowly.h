#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace game {

// Fades a picture (its sprite renderer, else its screen image) in after STARTTIME seconds and,
// when asked, out again TimeExist seconds later, by a fixed step per frame; the object is
// switched off once it has faded below MIN_ALPHALEVEL.
class Effect_Appear_Slowly final : public platform::Component {
public:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void reset_time_and_alphalevel();

    // Editor values.
    float STARTTIME = 1.0f;
    float increase_alpha_velocity = 0.01f;
    float increase_volume_velocity = 0.0f;
    float START_ALPHALEVEL = 0.0f;
    float MAX_ALPHALEVEL = 1.0f;
    float MIN_ALPHALEVEL = 0.0f;
    float alphalevel = 0.0f;
    float volumelevel = 1.0f;
    bool disAppearAfterATime = false;
    float TimeExist = 1.0f;

private:
    void Apply();

    float time_ = 0.0f;
    platform::Color oldColor_ = platform::Color::white();
    bool isInDisAppearTime_ = false;
};

}  // namespace game
