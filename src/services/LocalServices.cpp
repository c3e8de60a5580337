#include "services/LocalServices.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "services/ConfigDefaults.h"
#include "services/DefaultAudioManager.h"
#include "services/DefaultBoosterStoreManager.h"
#include "services/DefaultDataManager.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/DefaultStoreManager.h"
#include "services/DefaultUpgradeManager.h"
#include "services/LocalDataStorage.h"
#include "services/NullConfigManager.h"
#include "services/ServiceLocator.h"
#include "platform/async/Task.h"

namespace game {

namespace {

// Local services finish their start-up at once; anything else is a fault worth stopping for.
// A start that failed with an error passes that error on as it is: its message (a preferences
// file that cannot be opened, and what to do about it) is what the player needs to read.
template <class Service>
void Start(Service& service, const char* name) {
    platform::Task<bool> task = service.Initialize();
    if (task.IsCompleted() && task.IsFaulted()) std::rethrow_exception(task.Exception());
    if (!task.IsCompleted() || !task.IsCompletedSuccessfully() || !task.Result()) {
        throw std::runtime_error(std::string("the ") + name + " could not start");
    }
}

}  // namespace

void LocalServices::Register(std::unique_ptr<IDataStorage> storage) {
    auto data = std::make_shared<DefaultDataManager>(std::move(storage));
    ServiceLocator::Register<DataManager>(data);

    auto config = std::make_shared<NullConfigManager>();
    ConfigDefaults::Fill(*config);
    Start(*config, "configuration");
    ServiceLocator::Register<ConfigManager>(config);

    auto store = std::make_shared<DefaultStoreManager>(data, config);
    Start(*store, "store");
    ServiceLocator::Register<StoreManager>(store);
    auto levels = std::make_shared<DefaultLevelStoreManager>(data);
    Start(*levels, "level store");
    ServiceLocator::Register<LevelStoreManager>(levels);
    auto upgrades = std::make_shared<DefaultUpgradeManager>(data);
    Start(*upgrades, "upgrade store");
    ServiceLocator::Register<UpgradeManager>(upgrades);
    auto boosters = std::make_shared<DefaultBoosterStoreManager>(data);
    Start(*boosters, "booster store");
    ServiceLocator::Register<BoosterStoreManager>(boosters);

    ServiceLocator::Register<AudioManager>(std::make_shared<DefaultAudioManager>(*data));
}

void LocalServices::Register() { Register(std::make_unique<LocalDataStorage>()); }

}  // namespace game
