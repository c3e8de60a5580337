/*
 * Shows two amounts, gems and coins, and keeps them in step with the store. Set and Animate do the
 * work for both, each on its own Counter: Set writes the number at once, Animate runs a tween
 * sequence that counts towards it. FollowStore writes the current amounts plainly and then
 * subscribes, so that later store changes arrive through the animated setters until StopFollowing
 * clears the subscription. DoFlyObject is separate decoration and changes no amount.
 */
#include "game/hud/GemBar.h"

#include <cmath>

#include "game/hud/FlyingCoin.h"
#include "services/Audio.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/ScreenSound.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

void Show(platform::Text* text, std::int32_t value) {
    if (text) text->SetText(platform::NumberFormat::N0(value));
}

}  // namespace

void GemBar::Set(Counter& counter, platform::Text* text, std::int32_t value) {
    if (value == counter.value) return;
    // A running count has to stop first, or its next step would write over the plain value.
    counter.sequence.Kill();
    counter.value = value;
    counter.previous = value;
    counter.shown = static_cast<float>(value);
    Show(text, value);
}

void GemBar::Animate(Counter& counter, platform::Ref<platform::Text> text, std::int32_t value) {
    if (value == counter.value) return;
    // Stored before the count starts, so Gems() and Coins() give the new amount while the text is
    // still catching up, and a repeat of the same amount returns above without restarting the
    // animation.
    counter.value = value;
    counter.sequence.Kill();
    platform::Text* shownText = text.Get();
    if (!shownText) {
        // With no text there is nothing to animate, so the counter goes straight to its final
        // state.
        counter.previous = value;
        counter.shown = static_cast<float>(value);
        return;
    }
    counter.shown = static_cast<float>(counter.previous);
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    platform::Transform& swelling = shownText->transform();
    Counter* c = &counter;
    counter.sequence = tweens.CreateSequence();
    // The tween lambdas hold a bare pointer to a Counter inside this component, so the sequence is
    // linked to the object that owns it.
    counter.sequence.SetLink(&gameObject());
    counter.sequence.Append(tweens.Scale(swelling, kSwellScale, kSwellSeconds));
    counter.sequence.Append(tweens
                                .To([c] { return c->shown; },
                                    [c, text](float shown) {
                                        c->shown = shown;
                                        // Rounded to the nearest whole number, so 149.6 shows as
                                        // 150.
                                        Show(text.Get(), static_cast<std::int32_t>(std::lround(shown)));
                                    },
                                    static_cast<float>(value), kCountSeconds)
                                .SetLink(text));
    counter.sequence.Append(tweens.Scale(swelling, 1.0f, kSwellSeconds));
    // A finished count becomes the start of the next one: after 100 to 150, a change to 180 counts
    // up from 150.
    counter.sequence.AppendCallback([c, value] { c->previous = value; });
}

void GemBar::SetGems(std::int32_t value) { Set(gemsCounter_, gemsText.Get(), value); }
void GemBar::SetCoins(std::int32_t value) { Set(coinsCounter_, coinsText.Get(), value); }
void GemBar::SetGemsAnimate(std::int32_t value) { Animate(gemsCounter_, gemsText, value); }
void GemBar::SetCoinsAnimate(std::int32_t value) { Animate(coinsCounter_, coinsText, value); }

void GemBar::SetOnGemsCoinsChanged(StoreDialog dialog) {
    StoreManager& store = ServiceLocator::Resolve<StoreManager>();
    // The store may hold these callbacks longer than the bar lives, so they test a reference
    // instead of capturing this.
    platform::Ref<GemBar> self = this;
    store.SetOnGemChanged(dialog, [self](std::int32_t value) {
        if (self) self->SetGemsAnimate(value);
    });
    store.SetOnCoinsChanged(dialog, [self](std::int32_t value) {
        if (self) self->SetCoinsAnimate(value);
    });
}

void GemBar::RemoveOnGemsCoinsChanged(StoreDialog dialog) {
    StoreManager& store = ServiceLocator::Resolve<StoreManager>();
    store.SetOnGemChanged(dialog, nullptr);
    store.SetOnCoinsChanged(dialog, nullptr);
}

void GemBar::FollowStore(StoreDialog dialog, std::function<void()> onGems, std::function<void()> onCoins) {
    const StoreManager& store = ServiceLocator::Resolve<StoreManager>();
    SetGems(store.Gems());
    SetCoins(store.Coins());
    SetOnGemsClicked(std::move(onGems));
    SetOnCoinsClicked(std::move(onCoins));
    SetOnGemsCoinsChanged(dialog);
    // Remembered so that StopFollowing clears the callbacks under the same dialog.
    following_ = dialog;
}

void GemBar::StopFollowing() {
    if (!following_) return;
    RemoveOnGemsCoinsChanged(*following_);
    following_.reset();
}

void GemBar::OnGemsButtonClicked() {
    if (gemsClickedCallback_) gemsClickedCallback_();
}

void GemBar::OnCoinsButtonClicked() {
    if (coinsClickedCallback_) coinsClickedCallback_();
}

void GemBar::DoFlyObject(FlyObject flyType, const platform::Transform& from, platform::Transform& parent) {
    PlayScreenSound(Audio::CoinsFly);
    const bool coins = flyType == FlyObject::flyCoins;
    platform::GameObject* copy = coins ? flyCoins.Get() : flyGems.Get();
    platform::RectTransform* icon = coins ? coinIcon.Get() : gemIcon.Get();
    if (!copy || !icon) return;
    // The copies head for the icon, and no callback is needed because the amount is changed
    // elsewhere.
    FlyingCoin::FlyCoins(from, icon->transform(), *copy, parent, kFlyingCopies, nullptr);
}

}  // namespace game
