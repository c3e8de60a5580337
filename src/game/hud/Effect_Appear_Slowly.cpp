/*
 * Takes the alpha through a wait, a fade in and, if asked, a fade out, writing it to the picture
 * every frame. Start reads the colour once and only its alpha is replaced afterwards, so a tint
 * set later by other code is overwritten. Enabling the object again restarts the cycle.
 */
#include "game/hud/Effect_Appear_Slowly.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace game {

void Effect_Appear_Slowly::OnEnable() {
    isInDisAppearTime_ = false;
    time_ = 0.0f;
    alphalevel = START_ALPHALEVEL;
    volumelevel = 1.0f;
}

void Effect_Appear_Slowly::Start() {
    if (const auto* sprite = gameObject().GetComponent<platform::SpriteRenderer>()) {
        oldColor_ = sprite->color();
    } else if (const auto* image = gameObject().GetComponent<platform::Image>()) {
        oldColor_ = image->color();
    }
    Apply();
}

void Effect_Appear_Slowly::Update() {
    time_ += platform::Time::deltaTime();
    // The flag stops this branch from catching the alpha again once the fade out has brought it
    // below the maximum.
    if (time_ >= STARTTIME && alphalevel < MAX_ALPHALEVEL && !isInDisAppearTime_) {
        alphalevel += increase_alpha_velocity;
    } else if (time_ >= STARTTIME + TimeExist && disAppearAfterATime && alphalevel > MIN_ALPHALEVEL) {
        isInDisAppearTime_ = true;
        alphalevel -= increase_alpha_velocity;
    }
    Apply();
    // Strictly below, so a start and minimum of 0 do not switch the object off during the wait.
    if (alphalevel < MIN_ALPHALEVEL) gameObject().SetActive(false);
}

void Effect_Appear_Slowly::reset_time_and_alphalevel() {
    time_ = 0.0f;
    alphalevel = START_ALPHALEVEL;
}

void Effect_Appear_Slowly::Apply() {
    const platform::Color shown{oldColor_.r, oldColor_.g, oldColor_.b, alphalevel};
    if (auto* sprite = gameObject().GetComponent<platform::SpriteRenderer>()) {
        sprite->SetColor(shown);
    } else if (auto* image = gameObject().GetComponent<platform::Image>()) {
        image->SetColor(shown);
    }
}

}  // namespace game
