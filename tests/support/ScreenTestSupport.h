#pragma once

#include <memory>

#include "game/analytics/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/IDataStorage.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"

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

}  // namespace screentest
