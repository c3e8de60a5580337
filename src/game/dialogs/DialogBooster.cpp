/*
 * Runs the booster shop: shows prices and owned counts, sells the chosen booster for gems, and
 * hands play and upgrade to callbacks set by the opener. Start resolves the stores, wires the
 * buttons and selects MinerHarder; until then Started() is false, and choosing, buying and playing
 * do nothing. boosterChoice_ carries the selection from OnBoosterClicked to OnBuyBoosterClicked. A
 * shortage goes to the opener's callback together with a function that leads to the matching
 * currency shop.
 */
#include "game/dialogs/DialogBooster.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/strategy/DefaultBoosterManager.h"
#include "engine/strategy/EntityBooster.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ConversionManager.h"
#include "game/analytics/ConvertTotName.h"
#include "game/analytics/track/Category.h"
#include "game/analytics/track/Result.h"
#include "game/dialogs/CurrencyShops.h"
#include "game/dialogs/ShopBoosterButton.h"
#include "game/dialogs/TemplateParts.h"
#include "game/hud/GemBar.h"
#include "game/monetisation/ShowAdsManager.h"
#include "services/Audio.h"
#include "services/BoosterStoreManager.h"
#include "services/ConfigManager.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "services/StoreDialog.h"
#include "services/StoreManager.h"
#include "services/ScreenSound.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"

namespace game {

using engine::BoosterType;

namespace {

constexpr std::string_view kCategory = Track::Category::DIALOG_BOOSTER;

AnalyticsController& Analytics() { return AnalyticsController::GetInstance(); }

// Instance() may be null, and then showing and hiding are both skipped.
void ShowBanner(bool shown) {
    ShowAdsManager* ads = ShowAdsManager::Instance();
    if (!ads) return;
    if (shown) {
        ads->ShowBanner();
    } else {
        ads->HideBanner();
    }
}

}  // namespace

// Defined here because the header only forward-declares DefaultBoosterManager, and unique_ptr
// needs the complete type to delete it.
DialogBooster::DialogBooster() = default;
DialogBooster::~DialogBooster() = default;

void DialogBooster::Start() {
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    // Everything the shop animates from here on (the pulse, the balls, the counter) must go on
    // while it holds the game paused.
    tweens.SetDefaultUnscaled(true);
    if (platform::Transform* light = Light.Get()) {
        pulse_ = tweens.Scale(*light, kPulseScale, kPulseSeconds)
                     .SetEase(platform::Ease::InOutSine)
                     .SetLoops(-1, platform::LoopType::Yoyo);
    }

    // Creating boosterManager_ makes Started() true, so the stores that the tap handlers read are
    // filled in right after it, before any button is wired.
    boosterManager_ = std::make_unique<engine::DefaultBoosterManager>(ServiceLocator::Resolve<ConfigManager>());
    storeManager_ = &ServiceLocator::Resolve<StoreManager>();
    boosterStoreManager_ = &ServiceLocator::Resolve<BoosterStoreManager>();
    levelStoreManager_ = &ServiceLocator::Resolve<LevelStoreManager>();

    if (GemBar* counter = gemBar.Get()) {
        counter->FollowStore(StoreDialog::DialogBooster, Later(&DialogBooster::OnGemsButtonClicked),
                             Later(&DialogBooster::OnCoinButtonClicked));
    }

    WriteText(levelText, fmt::format("LEVEL {}", levelStoreManager_->GetLastLevel()));
    WriteText(playCostText, fmt::format("{}", levelStoreManager_->GetLevelCost()));
    ShowBanner(true);

    const platform::Ref<DialogBooster> self(this);
    for (const auto& button : boosters) {
        // An empty slot is passed over here, but ButtonOf throws if its type is chosen later.
        if (!button) continue;
        button->SetOnClicked([self](BoosterType type, const std::string& icon) {
            if (self) self->OnBoosterClicked(type, icon);
        });
        button->SetValue(boosterStoreManager_->GetBoosterValue(button->Type()));
        button->SetCost(boosterManager_->GetBooster(button->Type()).Price());
    }
    // Fills the detail panel before the first tap. The empty icon keeps the picture already shown.
    // The call goes through ButtonOf, so a template without the MinerHarder button in its slot
    // throws here.
    OnBoosterClicked(BoosterType::MinerHarder, {});
}

void DialogBooster::OnDestroy() {
    if (GemBar* counter = gemBar.Get()) counter->StopFollowing();
    DialogBase::OnDestroy();
}

void DialogBooster::HideButtonPlay() {
    SetShown(buttonPlay, false);
    SetShown(buttonUpgrade, false);
}

// Uses the enum value as the index, then checks the button's own type, so a misordered list is
// caught as well as a short one. For a type of value 3, boosters[3] must exist, be set and report
// that same type.
ShopBoosterButton& DialogBooster::ButtonOf(BoosterType type) const {
    const auto index = static_cast<std::size_t>(type);
    ShopBoosterButton* button = index < boosters.size() ? boosters[index].Get() : nullptr;
    if (!button || button->Type() != type) {
        throw std::logic_error(fmt::format("dialog \"{}\": booster button {} is not the {} button", gameObject().name(),
                                           index, engine::ToString(type)));
    }
    return *button;
}

// The returned function checks the reference when it runs, not when it is made, so a counter or a
// notice may keep it longer than the dialog lives.
std::function<void()> DialogBooster::Later(void (DialogBooster::*method)()) {
    return [self = platform::Ref<DialogBooster>(this), method] {
        if (DialogBooster* dialog = self.Get()) (dialog->*method)();
    };
}

void DialogBooster::OnBoosterClicked(BoosterType type, const std::string& icon) {
    if (!Started()) return;
    Analytics().TrackEventClick(kCategory, fmt::format("{} Button", ConvertTotName::ConvertToBoosterName(type)));
    const engine::EntityBooster& booster = boosterManager_->GetBooster(type);
    // ButtonOf may throw, so it runs before boosterChoice_ changes; a failed choice leaves the
    // former one in place.
    ShopBoosterButton& button = ButtonOf(type);
    boosterChoice_ = type;
    if (platform::Transform* light = Light.Get()) light->SetLocalPosition(button.transform().localPosition());
    WriteText(boosterTitle, booster.Name());
    WriteText(boosterDescription, booster.Description());
    WriteText(boosterPrice, platform::NumberFormat::N0(booster.Price()));
    if (platform::Image* picture = boosterIcon.Get(); picture && !icon.empty()) picture->SetSprite(icon);
}

void DialogBooster::OnBuyBoosterClicked() {
    if (!Started()) return;
    Analytics().TrackEventClick(kCategory, "Buy Booster Button");
    const std::int32_t price = boosterManager_->GetBooster(boosterChoice_).Price();
    const std::string_view name = ConvertTotName::ConvertToBoosterName(boosterChoice_);
    // Having exactly the price is enough: with 50 gems a price of 50 goes through and leaves 0,
    // while 49 gems end here with nothing sold.
    if (storeManager_->Gems() < price) {
        Analytics().TrackEventNotEnoughGems(kCategory, name);
        PlayScreenSound(Audio::Tap);
        if (onNotEnoughGemsCallback_) onNotEnoughGemsCallback_(Later(&DialogBooster::OnGemsButtonClicked));
        return;
    }
    ConversionManager::TrackBoughtBooster(name);
    Analytics().TrackEventGemsBuyBooster(kCategory, name, price, 1);
    PlayScreenSound(Audio::BuyBooster);
    // The count is read back from the store after the booster is added, so the button shows the
    // stored figure and not one worked out here.
    storeManager_->SetGems(storeManager_->Gems() - price);
    boosterStoreManager_->AddBooster(boosterChoice_);
    ButtonOf(boosterChoice_).SetValue(boosterStoreManager_->GetBoosterValue(boosterChoice_));
}

void DialogBooster::OnPlayButtonClicked() {
    if (!Started()) return;
    Analytics().TrackEventClick(kCategory, "Play Button");
    PlayScreenSound(Audio::Tap);
    // Coins are compared with the level's cost but not taken here; having exactly the cost is
    // enough to play.
    if (storeManager_->Coins() < levelStoreManager_->GetLevelCost()) {
        Analytics().TrackEventNotEnoughCoins(kCategory, "Play Game");
        if (onNotEnoughCoinsCallback_) onNotEnoughCoinsCallback_(Later(&DialogBooster::OnCoinButtonClicked));
    } else {
        Analytics().TrackEventPlay(kCategory, Track::Result::Play::PLAY_START);
        if (onGoToPlayCallback_) onGoToPlayCallback_();
    }
    ShowBanner(false);
}

void DialogBooster::OnUpgradeButtonClicked() {
    Analytics().TrackEventClick(kCategory, "Upgrade Button");
    PlayScreenSound(Audio::Tap);
    if (onGoToUpgradeCallback_) onGoToUpgradeCallback_();
}

void DialogBooster::OnBackButtonClicked() {
    Analytics().TrackEventClick(kCategory, "Back Button");
    PlayScreenSound(Audio::Tap);
    Hide(true);
}

void DialogBooster::OnGemsButtonClicked() {
    ConversionManager::TrackVisitedIapShopDialog();
    Analytics().TrackEventClick(kCategory, "Gems Button");
    PlayScreenSound(Audio::Tap);
    CurrencyShops::OpenGems(*this, [this] { OnCoinButtonClicked(); });
}

void DialogBooster::OnCoinButtonClicked() {
    Analytics().TrackEventClick(kCategory, "Coins Button");
    PlayScreenSound(Audio::Tap);
    CurrencyShops::OpenCoins(*this, [this] { OnGemsButtonClicked(); });
}

// After HideButtonPlay, or with no play button set, the key does nothing, so it cannot start a
// battle from a shop opened during one.
void DialogBooster::OnDefaultKey() {
    const platform::GameObject* play = buttonPlay.Get();
    if (play && play->activeInHierarchy()) OnPlayButtonClicked();
}

}  // namespace game
