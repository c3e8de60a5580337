#pragma once

#include <memory>
#include <vector>

#include "game/analytics/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/IDataStorage.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace screentest {

// The services a test of the screens starts from: the progress stores and the configuration over
// `storage`, the audio and analytics doubles it watches, and the function logger.
inline void RegisterScreenServices(std::unique_ptr<game::IDataStorage> storage,
                                   std::shared_ptr<game::AudioManager> audio,
                                   std::shared_ptr<game::AnalyticsManager> analytics) {
    game::LocalServices::Register(std::move(storage));
    game::ServiceLocator::Register<game::AudioManager>(std::move(audio));
    game::ServiceLocator::Register<game::AnalyticsManager>(std::move(analytics));
    game::ServiceLocator::Register<game::FunctionLogger>(std::make_shared<game::DefaultFunctionLogger>());
}

// Destroys everything in the active scene now. The shops let go of the store on their way out,
// so a test destroys them while the services are still there.
inline void DestroyActiveScene(platform::Engine& engine) {
    std::vector<platform::GameObject*> roots;
    for (const auto& root : engine.activeScene().roots()) roots.push_back(root.get());
    for (platform::GameObject* root : roots) engine.DestroyImmediate(root);
}

}  // namespace screentest
