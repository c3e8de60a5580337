/*
 * Slides the booster row open and shut and fires owned boosters. Start has to run first: it finds
 * the booster store, wires the buttons to OnButtonClicked and lays the panel out closed. A booster
 * tap then checks the store, takes one, redraws the counts and tells the battle through the
 * callback. Open and Close share Animate and flip isOpen_ before the slide begins, so the flag
 * names the state being moved to, not what is on screen.
 */
#include "game/hud/BoosterContainer.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ConvertTotName.h"
#include "game/analytics/track/Category.h"
#include "game/analytics/track/Result.h"
#include "game/analytics/track/SinkType.h"
#include "game/hud/BoosterButton.h"
#include "services/Audio.h"
#include "services/BoosterStoreManager.h"
#include "services/ScreenSound.h"
#include "services/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace game {

using engine::BoosterType;

namespace {

}  // namespace

void BoosterContainer::Start() {
    boosterStoreManager_ = &ServiceLocator::Resolve<BoosterStoreManager>();
    for (const auto& button : buttons) {
        if (!button) continue;
        button->SetOnClick([this](std::int32_t index) { OnButtonClicked(index); });
    }
    UpdateBoosterValue();
    isOpen_ = false;
    if (platform::RectTransform* row = Container.Get()) row->SetSizeDelta({0.0f, row->sizeDelta().y});
    if (platform::RectTransform* shop = buttonShop.Get()) {
        platform::Vector3 local = shop->transform().localPosition();
        local.x = 0.0f;
        shop->transform().SetLocalPosition(local);
    }
}

void BoosterContainer::OnButtonClicked(std::int32_t index) {
    // The range is checked before the cast to BoosterType, and without a store, as before Start,
    // the tap is dropped.
    if (index < 0 || index >= static_cast<std::int32_t>(engine::kBoosterTypeCount) || !boosterStoreManager_) return;
    const auto type = static_cast<BoosterType>(index);
    if (boosterStoreManager_->GetBoosterValue(type) < 1) return;
    // Taken and redrawn before the callback, so anything the callback reads already shows one
    // fewer: with one left, it sees zero.
    boosterStoreManager_->TakeBooster(type);
    UpdateBoosterValue();
    if (onBoosterCallback_) onBoosterCallback_(type);
    AnalyticsController::GetInstance().TrackEventBooster(Track::Category::SCENE_PLAYING, Track::Result::booster::BOOSTER_USED,
                                                         Track::sinktype::SINK_BOOSTER, "", ConvertTotName::ConvertToBoosterName(type), 1);
}

void BoosterContainer::UpdateBoosterValue() {
    if (!boosterStoreManager_) return;
    for (const auto& button : buttons) {
        if (button) button->SetValue(boosterStoreManager_->GetBoosterValue(static_cast<BoosterType>(button->index)));
    }
}

// Goes by each button's own index, not its place in the list, so the editor may order the buttons
// freely.
void BoosterContainer::UpdateProcess(BoosterType boosterType, float value) {
    for (const auto& button : buttons) {
        if (button && button->index == static_cast<std::int32_t>(boosterType)) button->SetProcess(value);
    }
}

void BoosterContainer::OnBoosterContainerClicked() {
    PlayScreenSound(Audio::Tap);
    if (isOpen_) {
        Close();
        return;
    }
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::SCENE_PLAYING, "Booster Button");
    Open();
}

void BoosterContainer::OnShopButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::SCENE_PLAYING, "Shop Button");
    PlayScreenSound(Audio::Tap);
    if (onShopCallback_) onShopCallback_();
}

void BoosterContainer::Open() {
    if (isOpen_) return;
    isOpen_ = true;
    Animate(true);
}

void BoosterContainer::Close() {
    if (!isOpen_) return;
    isOpen_ = false;
    Animate(false);
}

void BoosterContainer::Animate(bool opening) {
    // A tap in mid-slide would otherwise leave the old sequence and the new one pulling the same
    // parts in opposite directions.
    sequence_.Kill();
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    sequence_ = tweens.CreateSequence();
    sequence_.SetLink(&gameObject());
    // Serves as both the row's target width and the shop button's target x, which, with equal ease
    // and duration, keeps the button at the row's end.
    const float width = opening ? kOpenWidth : 0.0f;
    bool first = true;
    // The first tween is appended and later ones join it, so they all run together. The flag,
    // rather than a fixed order, lets the template leave out the rotator or the row.
    auto add = [&](platform::Tween tween) {
        tween.SetEase(platform::Ease::InOutSine);
        if (first) {
            sequence_.Append(tween);
        } else {
            sequence_.Join(tween);
        }
        first = false;
    };
    if (platform::RectTransform* turn = rotator.Get()) {
        // An interrupted turn may have stopped at an odd angle; starting from zero keeps every
        // turn a full one.
        turn->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        add(tweens.RotateLocal(turn->transform(), {0.0f, 0.0f, opening ? -360.0f : 360.0f}, kSeconds));
    }
    if (platform::RectTransform* row = Container.Get()) add(tweens.Size(*row, {width, kHeight}, kSeconds));
    if (platform::RectTransform* shop = buttonShop.Get()) {
        platform::Transform* moved = &shop->transform();
        platform::Tween slide = tweens.To([moved] { return moved->localPosition().x; },
                                          [moved](float x) {
                                              platform::Vector3 local = moved->localPosition();
                                              local.x = x;
                                              moved->SetLocalPosition(local);
                                          },
                                          width, kSeconds);
        // Ties the slide to the shop button's object, since the two lambdas hold its transform by
        // bare pointer.
        slide.SetLink(&shop->gameObject());
        add(slide);
    }
}

}  // namespace game
