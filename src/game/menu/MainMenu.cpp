/*
 * Runs the main menu: it opens the shop, upgrade, rating and quit dialogs and takes the player
 * into a level. Play opens the shop first, and the shop or the upgrade dialog calls GoToPlay when
 * the player goes on. GoToPlay locks the menu and brings up the loading screen, and GoToLevelScene
 * then checks the price, takes the coins and loads the level. The flag leaving_ spans those two
 * steps: while it is set, keys and further play requests have no effect.
 */
#include "game/menu/MainMenu.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/track/Category.h"
#include "game/dialogs/DialogBooster.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogQuit.h"
#include "game/dialogs/DialogRate.h"
#include "game/dialogs/DialogUpgrade.h"
#include "game/monetisation/ShowAdsManager.h"
#include "game/monetisation/ShowVideoAd.h"
#include "game/startup/Loading.h"
#include "game/startup/SceneLoader.h"
#include "services/Audio.h"
#include "services/AudioManager.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/TaskExtensions.h"
#include "services/ScreenSound.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr const char* kLevelScene = "LevelScene";
constexpr float kZoomScale = 1.1f;
constexpr float kZoomOutSeconds = 0.5f;
constexpr float kZoomBackSeconds = 0.2f;

// A function-local static, so the handler can be set before any menu exists and is shared by every
// menu created later.
std::function<void()>& QuitHandler() {
    static std::function<void()> quit;
    return quit;
}

// The levels at which a player who has won since start-up and never rated is asked to.
bool IsRatingLevel(std::int32_t level) { return level == 3 || level == 15 || level == 31; }

}  // namespace

MainMenu& MainMenu::Create() {
    platform::Resources& resources = platform::Engine::Current().resources();
    platform::GameObject* root = platform::Instantiate(*resources.LoadPrefab(kTemplate));
    return root->RequireComponent<MainMenu>();
}

void MainMenu::SetQuitHandler(std::function<void()> quit) { QuitHandler() = std::move(quit); }

void MainMenu::Start() {
    // The ads manager may be absent, and the menu works without it. The banner is loaded here but
    // kept hidden.
    if (ShowAdsManager* ads = ShowAdsManager::Instance()) {
        ads->LoadBanner();
        ads->LoadInterstitial();
        ads->HideBanner();
    }
    ServiceLocator::Resolve<AudioManager>().PlayMusic(Audio::MenuScene);
    if (versionText) {
        versionText->SetText(
            fmt::format("Version {0} - Build {1}", platform::Application::version(), platform::Application::buildNumber()));
    }
    // The returned handle is kept because OnDestroy needs it to take this handler off the router;
    // the lambda captures this and must not outlive the menu.
    keys_ = platform::KeyRouter::Instance().Push(*this, [this](platform::KeyCode key) { return OnKey(key); });
    // A battle left for the menu covered the screen on its way out.
    if (Loading* loading = ServiceLocator::Resolve<SceneLoader>().GetLoading()) loading->Hide();
}

void MainMenu::OnDestroy() { platform::KeyRouter::Instance().Remove(keys_); }

bool MainMenu::OnKey(platform::KeyCode key) {
    // Reports the key as handled, so that nothing else acts on it while the level is coming up.
    if (leaving_) return true;
    switch (key) {
        case platform::KeyCode::Return: OnPlayButtonClicked(); return true;
        case platform::KeyCode::Escape: AskToQuit(); return true;
        default: return false;
    }
}

void MainMenu::ZoomOutMenuButtons() {
    if (!playButton) return;
    auto& tweens = platform::Engine::Current().tweens();
    // A pulse still running is stopped first, or two sequences would scale the button at once.
    zoom_.Kill();
    zoom_ = tweens.CreateSequence();
    zoom_.Append(tweens.Scale(*playButton, kZoomScale, kZoomOutSeconds).SetEase(platform::Ease::InOutSine))
        .Append(tweens.Scale(*playButton, 1.0f, kZoomBackSeconds).SetEase(platform::Ease::InOutSine))
        .SetLink(platform::Ref<platform::Object>(&gameObject()));
}

void MainMenu::OnPlayButtonClicked() {
    if (leaving_) return;
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::SCENE_MENU_HOME, "Play Button");
    PlayScreenSound(Audio::Tap);
    OnShopButtonClicked();
}

void MainMenu::OnShopButtonClicked() {
    if (leaving_) return;
    PlayScreenSound(Audio::Tap);
    DialogBooster& shop = DialogBooster::Create();
    // The shop reports its hiding later, when the menu may be gone, so this callback tests a
    // reference.
    const platform::Ref<MainMenu> self(this);
    shop.OnDidHide([self] {
        if (self) self->ZoomOutMenuButtons();
    });
    shop.SetOnGoToPlay([this] { GoToPlay(); });
    shop.SetOnGoToUpgrade([this] { ShowUpgradeDialog(); });
    // The shop passes in what to do after the notice; it is handed on unchanged to
    // DialogNotEnough.
    shop.SetOnNotEnoughGems([this](std::function<void()> then) { OnNotEnoughGems(std::move(then)); });
    shop.SetOnNotEnoughCoins([this](std::function<void()> then) { OnNotEnoughCoins(std::move(then)); });
    // Decided before the shop opens, but the rating dialog waits until the shop is up so that it
    // appears on top.
    if (CheckToShowRating()) shop.OnDidShow([this] { ShowRating(); });
    shop.Show(*canvasDialog, false);
}

void MainMenu::OnQuitButtonClicked() {
    PlayScreenSound(Audio::Tap);
    // Quits without asking, unlike the Escape key, which goes through AskToQuit. With no handler
    // set, nothing happens.
    if (const auto& quit = QuitHandler()) quit();
}

void MainMenu::AskToQuit() {
    PlayScreenSound(Audio::Tap);
    DialogQuit& ask = DialogQuit::Create();
    ask.SetOnQuit([] {
        if (const auto& quit = QuitHandler()) quit();
    });
    ask.Show(*canvasDialog, false);
}

bool MainMenu::CheckToShowRating() {
    // The checks go from the rating to the win to the level: a player who has rated is not asked
    // again, whatever the level.
    if (ServiceLocator::Resolve<StoreManager>().IsHadRating()) return false;
    const LevelStoreManager& levels = ServiceLocator::Resolve<LevelStoreManager>();
    if (!levels.HadWiner()) return false;
    return IsRatingLevel(levels.GetLastLevel());
}

void MainMenu::ShowRating() { DialogRate::Create().Show(*canvasDialog, false); }

void MainMenu::ShowUpgradeDialog() {
    DialogUpgrade& upgrade = DialogUpgrade::Create();
    upgrade.SetOnGoToPlay([this] { GoToPlay(); });
    // Upgrades report a single kind of shortage, which is shown as missing coins.
    upgrade.SetOnNotEnough([this](std::function<void()> then) { OnNotEnoughCoins(std::move(then)); });
    upgrade.Show(*canvasDialog, false);
}

void MainMenu::OnNotEnoughCoins(std::function<void()> callback) {
    DialogNotEnough::Notify(*canvasDialog, DialogNotEnough::kNotEnoughCoins, std::move(callback));
}

void MainMenu::OnNotEnoughGems(std::function<void()> callback) {
    DialogNotEnough::Notify(*canvasDialog, DialogNotEnough::kNotEnoughGems, std::move(callback));
}

void MainMenu::GoToPlay() {
    if (leaving_) return;
    // Set before the loading screen starts, so a second request during its animation returns above
    // and the level is paid for once.
    leaving_ = true;
    // From here on the shops under the loading screen sell nothing more.
    platform::CanvasGroup::Of(canvasDialog->gameObject()).SetInteractable(false);
    Loading* loading = ServiceLocator::Resolve<SceneLoader>().GetLoading();
    if (loading) {
        // The level is entered from the loading screen's callback, so the scene change happens
        // behind it. The reference guards against the menu being destroyed in the meantime.
        loading->Show([self = platform::Ref<MainMenu>(this)] {
            if (self) self->GoToLevelScene();
        });
    } else {
        GoToLevelScene();
    }
}

void MainMenu::GoToLevelScene() {
    StoreManager& store = ServiceLocator::Resolve<StoreManager>();
    const std::int32_t price = ServiceLocator::Resolve<LevelStoreManager>().GetLevelCost();
    // The coins are counted again now: they may have gone while the loading screen came up.
    if (store.Coins() < price) {
        // Undoes GoToPlay step by step: the flag, the locked canvas, then the loading screen. Left
        // set, the flag would keep the menu deaf to keys and to Play.
        leaving_ = false;
        if (auto* group = canvasDialog->gameObject().GetComponent<platform::CanvasGroup>()) group->SetInteractable(true);
        if (Loading* loading = ServiceLocator::Resolve<SceneLoader>().GetLoading()) loading->Hide();
        OnNotEnoughCoins({});
        return;
    }
    if (videoAds) videoAds->ShowAd();
    if (ShowAdsManager* ads = ShowAdsManager::Instance()) ads->ShowInterstitial();
    // Paid only after the check above, so the balance cannot drop below zero: with a price of 50,
    // a player with 50 coins goes in and keeps 0.
    store.SetCoins(store.Coins() - price);
    // The load runs on its own and its result is not awaited here.
    TaskExtensions::Forget(ServiceLocator::Resolve<SceneLoader>().LoadSceneAsync(kLevelScene));
}

}  // namespace game
