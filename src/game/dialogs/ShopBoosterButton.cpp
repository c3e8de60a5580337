/*
 * Keeps a booster's ball turning from start and writes the owned count and gem price whenever they
 * are handed in. A tap leaves through the callback set with SetOnClicked, carrying the booster
 * kind and the icon's sprite.
 */
#include "game/dialogs/ShopBoosterButton.h"

#include "game/dialogs/TemplateParts.h"
#include "services/Audio.h"
#include "services/ScreenSound.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ShopBoosterButton::Start() {
    platform::RectTransform* turning = ball.Get();
    if (!turning) return;
    // Relative, so each turn adds 360 degrees to the ball's own starting angle; linear, so the
    // restart every 20 seconds passes without a visible change of pace.
    turn_ = platform::Engine::Current()
                .tweens()
                .RotateLocal(turning->transform(), {0.0f, 0.0f, 360.0f}, kTurnSeconds)
                .SetRelative()
                .SetEase(platform::Ease::Linear)
                .SetLoops(-1, platform::LoopType::Restart);
}

void ShopBoosterButton::SetValue(std::int32_t value) {
    WriteText(ValueText, std::to_string(value));
}

void ShopBoosterButton::SetCost(std::int32_t cost) {
    WriteText(CostText, platform::NumberFormat::N0(cost));
}

void ShopBoosterButton::OnButtonClicked() {
    PlayScreenSound(Audio::Tap);
    if (!clickCallback_) return;
    static const std::string kNone;
    // Without an icon the callback still runs, with an empty picture name.
    const platform::Image* picture = icon.Get();
    clickCallback_(boosterType, picture ? picture->sprite() : kNone);
}

}  // namespace game
