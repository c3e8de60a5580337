#pragma once

#include <cstdint>
#include <random>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

// A number on the battle screen with an icon beside it, which shakes its text red when the
// player is refused something it counts. Amounts compare exactly, so a change is shown however
// large the amount. A second alarm during a shake restarts it from where the text belongs, so
// the text always comes to rest there, white.
class ItemCount : public platform::Component {
public:
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeDistance = 4.0f;

    std::int32_t Amount() const { return amount_; }
    void SetAmount(std::int32_t value);
    bool IsShaking() const { return shaking_; }

    void Update() override;

    // Editor values.
    platform::Ref<platform::Text> displayText{};
    platform::Ref<platform::Image> iconImage{};
    float delayBetweenShakes = 0.0f;
    // Frame time since the counter started.
    float timeAfterStart = 0.0f;

protected:
    void Alarm();
    virtual void UpdateDisplay();

private:
    void EndShake();

    std::int32_t amount_ = 0;
    bool shaking_ = false;
    float timer_ = 0.0f;
    float sinceMove_ = 0.0f;
    platform::Vector3 startPos_{};
    // Its own generator: a shake on the screen must not move the battle's random sequence.
    std::minstd_rand random_{0x5eed};
};

}  // namespace game
