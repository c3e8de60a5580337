#include "GameScenes.h"

#include <stdexcept>

#include "game/startup/Launcher.h"
#include "game/startup/ServiceStartUp.h"
#include "game/startup/StartUpComponents.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/LocalDataStorage.h"
#include "services/ScratchDataStorage.h"
#include "services/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"

GameScenes::Battle::Battle(platform::Engine& engine, bool withStage)
    : session(engine), bot(session, game::PlayerBot::Autopilot::Balanced) {
    if (withStage) stage.emplace(session, game::BattleStage::Options{.followFrontLine = true});
}

GameScenes::GameScenes(platform::Engine& engine, Options options) : engine_(engine), options_(options) {
    game::RegisterStartUpComponents();
    game::ServiceStartUp::Options startUp;
    if (options_.level) {
        startUp.storage = [] {
            return std::make_unique<game::ScratchDataStorage>(std::make_unique<game::LocalDataStorage>());
        };
    }
    game::ServiceStartUp::Configure(std::move(startUp));
    auto& scenes = engine_.scenes();
    scenes.RegisterScene(game::Launcher::kSceneName, [this] { BuildLauncher(); });
    scenes.RegisterScene("LevelScene", [this] { BuildBattle(); });
    scenes.LoadScene(game::Launcher::kSceneName);
}

GameScenes::~GameScenes() {
    battle_.reset();
    game::ServiceStartUp::Reset();
}

void GameScenes::BuildLauncher() {
    game::Launcher& launcher = game::Launcher::Create();
    launcher.SetQuitHandler([this] { quitRequested_ = true; });
    launcher_ = platform::Ref<game::Launcher>(&launcher);
}

void GameScenes::BuildBattle() {
    battle_.reset();
    try {
        if (options_.level) {
            auto* store = dynamic_cast<game::DefaultLevelStoreManager*>(
                &game::ServiceLocator::Resolve<game::LevelStoreManager>());
            if (!store) throw std::runtime_error("the level store cannot be told which level to play");
            store->SetLastLevel(*options_.level);
        }
        battle_ = std::make_unique<Battle>(engine_, options_.stage);
    } catch (...) {
        battleError_ = std::current_exception();
        throw;
    }
}

std::string GameScenes::launchFailure() const { return launcher_ ? launcher_->failure() : std::string(); }
