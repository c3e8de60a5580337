#pragma once

#include <memory>

namespace game {

class DataManager;
class IDataStorage;

// The services a battle and the shops need, all of them local: the data service over
// `storage`, the configuration from its built-in defaults and the resource documents, the
// progress stores and the audio manager (silent until its own Initialize succeeds). Each is
// registered with the service locator and initialised; local storage answers at once, so
// everything is ready when this returns. Throws when a store or the configuration cannot start:
// the error the start failed with (PreferencesError, whose message names the file and what to do)
// as it is, or std::runtime_error naming the service that reported false.
class LocalServices final {
public:
    LocalServices() = delete;

    static void Register(std::unique_ptr<IDataStorage> storage);
    // Over the device's preferences.
    static void Register();
};

}  // namespace game
