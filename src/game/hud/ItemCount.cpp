/*
 * Shows a number and shakes its text for a moment when Alarm is called. Alarm only sets the state
 * and the colour; Update then moves the text frame by frame, and EndShake puts it back.
 */
#include "game/hud/ItemCount.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

namespace game {

void ItemCount::SetAmount(std::int32_t value) {
    if (value == amount_) return;
    amount_ = value;
    UpdateDisplay();
}

void ItemCount::UpdateDisplay() {
    if (platform::Text* text = displayText.Get()) text->SetText(std::to_string(amount_));
}

void ItemCount::Alarm() {
    platform::Text* text = displayText.Get();
    if (!text) return;
    // Taken only when the text is at rest. During a shake the current position is an offset one,
    // and EndShake would leave the text there.
    if (!shaking_) startPos_ = text->transform().position();
    shaking_ = true;
    timer_ = 0.0f;
    sinceMove_ = 0.0f;
    text->SetColor(platform::Color::red());
}

void ItemCount::Update() {
    const float delta = platform::Time::deltaTime();
    timeAfterStart += delta;
    if (!shaking_) return;
    platform::Text* text = displayText.Get();
    if (!text) {
        shaking_ = false;
        return;
    }
    timer_ += delta;
    if (timer_ >= kShakeSeconds) {
        EndShake();
        return;
    }
    sinceMove_ += delta;
    // With a delay of 0.05 and frames of 0.016 s, the text moves on every fourth frame; a delay of
    // 0 moves it every frame.
    if (delayBetweenShakes > 0.0f && sinceMove_ < delayBetweenShakes) return;
    sinceMove_ = 0.0f;
    // A point inside the unit sphere, by rejection.
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    platform::Vector3 offset;
    do {
        offset = {unit(random_), unit(random_), unit(random_)};
    } while (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > 1.0f);
    text->transform().SetPosition(startPos_ + offset * kShakeDistance);
}

void ItemCount::EndShake() {
    shaking_ = false;
    if (platform::Text* text = displayText.Get()) {
        text->SetColor(platform::Color::white());
        text->transform().SetPosition(startPos_);
    }
}

}  // namespace game
