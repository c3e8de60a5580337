#pragma once

#include "game/startup/SceneLoader.h"

namespace game {

// Loads through the engine's scene manager. Every load starts the new scene on the scaled
// clock at normal speed, whatever pause or slow motion the old one left behind.
class DefaultSceneLoader final : public SceneLoader {
public:
    platform::Task<bool> Initialize() override;
    platform::Task<void> LoadSceneAsync(std::string_view sceneName) override;
};

}  // namespace game
