/*
 * Keeps the owned count beside its text, reports taps by index, and turns a booster's progress
 * into colour and fill.
 */
#include "game/hud/BoosterButton.h"

#include <string>

#include "services/Audio.h"
#include "services/ScreenSound.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void BoosterButton::SetValue(std::int32_t value) {
    value_ = value;
    if (platform::Text* text = boosterText.Get()) text->SetText(std::to_string(value));
}

void BoosterButton::OnButtonClicked() {
    PlayScreenSound(Audio::Tap);
    if (clickCallback_) clickCallback_(index);
}

void BoosterButton::SetProcess(float value) {
    platform::Image* image = process.Get();
    if (!image) return;
    platform::Color color = image->color();
    // Blue and alpha stay as the image has them. At progress 0.25, red is 0.25 while green and the
    // fill are 0.75.
    color.r = value;
    color.g = 1.0f - value;
    image->SetColor(color);
    image->SetFillAmount(1.0f - value);
}

}  // namespace game
