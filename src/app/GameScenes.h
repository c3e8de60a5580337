#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "game/battle/BattleSession.h"
#include "game/battle/BattleStage.h"
#include "game/battle/PlayerBot.h"
#include "platform/core/Ref.h"

namespace platform {
class Engine;
}

namespace game {
class Launcher;
}

// The game's scenes as the program plays them: the launch screen, which runs start-up, then the
// battle the autopilot plays. The battle is built when its scene loads and lives until the next
// scene load or until this is gone.
class GameScenes final {
public:
    struct Options {
        // A level picked on the command line; the battle's writes stay off the saved progress.
        std::optional<std::int32_t> level;
        // The watched battle has a camera, backgrounds and the overlay; a headless one needs none.
        bool stage = true;
    };

    struct Battle {
        Battle(platform::Engine& engine, bool withStage);
        game::BattleSession session;
        std::optional<game::BattleStage> stage;
        game::PlayerBot bot;
    };

    GameScenes(platform::Engine& engine, Options options);
    ~GameScenes();
    GameScenes(const GameScenes&) = delete;
    GameScenes& operator=(const GameScenes&) = delete;

    // Null until the battle scene has loaded.
    Battle* battle() const { return battle_.get(); }
    // Why start-up failed, once it has; empty before.
    std::string launchFailure() const;
    // The player pressed Quit on the failure screen.
    bool quitRequested() const { return quitRequested_; }
    // The battle scene could not be built; null while it could.
    std::exception_ptr battleError() const { return battleError_; }

private:
    void BuildLauncher();
    void BuildBattle();

    platform::Engine& engine_;
    Options options_;
    platform::Ref<game::Launcher> launcher_{};
    std::unique_ptr<Battle> battle_;
    std::exception_ptr battleError_;
    bool quitRequested_ = false;
};
