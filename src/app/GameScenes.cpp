/*
 * Registers the launch, menu and battle scenes with the engine and steers each frame to the battle
 * when there is one, or else to the engine. The constructor sets up how services are made and then
 * loads the launch scene, which leads on to the menu or a battle. Building either of those retires
 * the battle before it, and Frame destroys retired battles once the running frame has returned.
 */
#include "GameScenes.h"

#include <stdexcept>

#include "game/dialogs/DialogBase.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuComponents.h"
#include "game/monetisation/ShowAdsManager.h"
#include "game/startup/Launcher.h"
#include "game/startup/SceneLoader.h"
#include "game/startup/ServiceStartUp.h"
#include "game/startup/StartUpComponents.h"
#include "services/AudioManager.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/LocalDataStorage.h"
#include "services/ScratchDataStorage.h"
#include "services/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

GameScenes::GameScenes(platform::Engine& engine, Options options) : engine_(engine), options_(options) {
    game::RegisterStartUpComponents();
    game::ServiceStartUp::Options startUp;
    if (options_.level) {
        // Without a picked level the factory stays unset and start-up keeps its own choice of
        // storage.
        startUp.storage = [] {
            return std::make_unique<game::ScratchDataStorage>(std::make_unique<game::LocalDataStorage>());
        };
    }
    if (const auto outcome = options_.purchases) {
        // The outcome is captured by value, so the factory does not depend on this object.
        startUp.iapManager = [outcome = *outcome](std::shared_ptr<game::StoreManager> store) {
            return std::make_shared<game::ScriptedIapManager>(outcome, std::move(store));
        };
    }
    // The factories and scene names have to be in place before the launch scene is loaded at the
    // end.
    game::ServiceStartUp::Configure(std::move(startUp));
    auto& scenes = engine_.scenes();
    scenes.RegisterScene(game::Launcher::kSceneName, [this] { BuildLauncher(); });
    scenes.RegisterScene(game::LevelScene::kSceneName, [this] { BuildBattle(); });
    scenes.RegisterScene(game::MainMenu::kSceneName, [this] { BuildMenu(); });
    game::MainMenu::SetQuitHandler([this] { quitRequested_ = true; });
    scenes.LoadScene(game::Launcher::kSceneName);
}

GameScenes::~GameScenes() {
    // Handlers go first, because the quit handler holds a pointer to this object.
    game::DialogBase::SetBannerHider({});
    game::MainMenu::SetQuitHandler({});
    battle_.reset();
    retired_.clear();
    // The screens let go of the services as they go, so they go while the services are there.
    engine_.ClearActiveScene();
    game::ServiceStartUp::Reset();
}

void GameScenes::Frame(float delta) {
    if (battle_) {
        battle_->Frame(delta);
    } else {
        engine_.Frame(delta);
    }
    // A scene change during the call above moves the running battle into this list, so it can be
    // destroyed only here, with its frame off the stack.
    retired_.clear();
}

void GameScenes::OnFocusChanged(bool focused) {
    // Before start-up has made the audio service there is no music to pause.
    if (!launched_) return;
    auto& audio = game::ServiceLocator::Resolve<game::AudioManager>();
    if (focused) {
        audio.ResumeMusic();
        return;
    }
    // Losing focus is also passed to the battle; gaining it resumes the music and returns above.
    audio.PauseMusic();
    if (battle_) battle_->OnFocusLost();
}

void GameScenes::BuildLauncher() {
    game::Launcher& launcher = game::Launcher::Create();
    launcher.SetQuitHandler([this] { quitRequested_ = true; });
    // A battle picked on the command line, watched or headless is played at once.
    if (options_.level || options_.autopilot || !options_.stage) {
        launcher.SetNextScene(game::LevelScene::kSceneName);
    } else {
        // Reached only with a stage and with neither a level nor an autopilot. The callback looks
        // the menu up when it runs, because no menu exists yet.
        launcher.SetNextScene(game::MainMenu::kSceneName, [] {
            if (const auto menu = game::SceneLoader::FindInActiveScene<game::MainMenu>()) menu->ZoomOutMenuButtons();
        });
    }
    launcher_ = platform::Ref<game::Launcher>(&launcher);
}

void GameScenes::StartAds() {
    // Both the menu and the battle call this, so an existing manager is kept. Its object outlives
    // scene loads.
    if (game::ShowAdsManager::Instance()) return;
    platform::GameObject* ads = platform::GameObject::Create("Ads");
    ads->AddComponent<game::ShowAdsManager>();
    engine_.DontDestroyOnLoad(ads);
    game::DialogBase::SetBannerHider([] {
        if (game::ShowAdsManager* manager = game::ShowAdsManager::Instance()) manager->HideBanner();
    });
}

void GameScenes::RetireBattle() {
    // A scene change starts from inside the old battle's frame, which is still running.
    if (battle_) retired_.push_back(std::move(battle_));
}

void GameScenes::BuildMenu() {
    RetireBattle();
    launched_ = true;
    game::RegisterMenuComponents();
    StartAds();
    game::MainMenu::Create();
}

void GameScenes::BuildBattle() {
    RetireBattle();
    launched_ = true;
    try {
        if (options_.level) {
            // The pointer form of the cast gives null for another kind of store, which is then
            // reported with a clear message.
            auto* store = dynamic_cast<game::DefaultLevelStoreManager*>(
                &game::ServiceLocator::Resolve<game::LevelStoreManager>());
            if (!store) throw std::runtime_error("the level store cannot be told which level to play");
            // Set before the scene is made, since the options passed to the scene below do not
            // carry the level.
            store->SetLastLevel(*options_.level);
        }
        // The banner and interstitials need the services start-up has just made.
        if (options_.stage) StartAds();
        battle_ = std::make_unique<game::LevelScene>(
            engine_, game::LevelScene::Options{
                         .autopilot = options_.autopilot, .debugControls = options_.debugControls, .stage = options_.stage});
    } catch (...) {
        // Kept for battleError() as well as rethrown. battle_ stays null here, because
        // RetireBattle emptied it and the assignment did not happen.
        battleError_ = std::current_exception();
        throw;
    }
}

std::string GameScenes::launchFailure() const { return launcher_ ? launcher_->failure() : std::string(); }
