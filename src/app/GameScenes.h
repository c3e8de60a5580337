#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "game/battle/LevelScene.h"
#include "game/battle/PlayerBot.h"
#include "game/monetisation/ScriptedIapManager.h"
#include "platform/core/Ref.h"

namespace platform {
class Engine;
}

namespace game {
class Launcher;
}

// The game's scenes as the program plays them: the launch screen, which runs start-up, then the
// battle scene, which a person plays or an autopilot leads. The battle scene is built when its
// scene loads and lives until the next scene load or until this is gone.
class GameScenes final {
public:
    struct Options {
        // A level picked on the command line; the battle's writes stay off the saved progress.
        std::optional<std::int32_t> level;
        // A battle on screen has a camera, backgrounds and the widgets; a headless one needs none.
        bool stage = true;
        // Leads the player's side and makes the battle one to watch; empty for a person.
        std::optional<game::PlayerBot::Autopilot> autopilot;
        // The enemy side's test controls on the keyboard.
        bool debugControls = false;
        // Purchases answered by a script instead of the store (which the desktop never reaches).
        std::optional<game::ScriptedIapManager::Outcome> purchases;
    };

    GameScenes(platform::Engine& engine, Options options);
    ~GameScenes();
    GameScenes(const GameScenes&) = delete;
    GameScenes& operator=(const GameScenes&) = delete;

    // Null while the battle scene is not the current one.
    game::LevelScene* battle() const { return battle_.get(); }
    // Start-up is over and the launch screen has given way to the menu or a battle.
    bool launched() const { return launched_; }
    // One frame of the current scene.
    void Frame(float delta);
    // The window gained or lost the player's attention.
    void OnFocusChanged(bool focused);
    // Why start-up failed, once it has; empty before.
    std::string launchFailure() const;
    // The player pressed Quit on the failure screen or in the menu.
    bool quitRequested() const { return quitRequested_; }
    // The battle scene could not be built; null while it could.
    std::exception_ptr battleError() const { return battleError_; }

private:
    void BuildLauncher();
    void BuildBattle();
    void BuildMenu();
    void StartAds();
    // The battle scene, if there is one, is done with; it goes after the frame that replaced it.
    void RetireBattle();

    platform::Engine& engine_;
    Options options_;
    platform::Ref<game::Launcher> launcher_{};
    std::unique_ptr<game::LevelScene> battle_;
    // Battle scenes replaced during a frame, kept until that frame has returned.
    std::vector<std::unique_ptr<game::LevelScene>> retired_;
    std::exception_ptr battleError_;
    bool quitRequested_ = false;
    bool launched_ = false;
};
