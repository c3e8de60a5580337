/*
 * Checks that services started over a storage that fails on each access pass that error on
 * unchanged. Register takes ownership of the storage and is expected to throw while it starts the
 * services.
 */
#include "services/LocalServices.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/storage/Preferences.h"
#include "services/IDataStorage.h"
#include "services/ServiceLocator.h"

namespace game {
namespace {

constexpr const char* kMessage =
    "Cannot open the preferences file /saves/prefs.sqlite3: unable to open database file (Permission denied). "
    "Check that it and its folder are writable, or set WONDERWAR_DATA_DIR to another folder.";

// Fails every read and write the way the device's preferences do when their file cannot be opened.
class UnopenableStorage final : public IDataStorage {
public:
    std::int32_t GetInt(std::string_view, std::int32_t) const override { Fail(); }
    float GetFloat(std::string_view, float) const override { Fail(); }
    std::string GetString(std::string_view, std::string_view) const override { Fail(); }
    std::optional<platform::StoredValue> GetStored(std::string_view) const override { Fail(); }
    void SetInt(std::string_view, std::int32_t) override { Fail(); }
    void SetFloat(std::string_view, float) override { Fail(); }
    void SetString(std::string_view, std::string_view) override { Fail(); }

private:
    // Marked noreturn so that the overrides above need no return value.
    [[noreturn]] static void Fail() { throw platform::PreferencesError(kMessage); }
};

TEST(LocalServicesTest, AStorageFaultReachesTheCallerWithTheStoragesOwnMessage) {
    platform::Engine engine;
    // The locator is process-wide, so leftovers of other tests are removed first.
    ServiceLocator::Clear();
    try {
        LocalServices::Register(std::make_unique<UnopenableStorage>());
        // Records the failure without leaving the test, so the cleanup at the end still runs.
        ADD_FAILURE() << "the services started over a storage that cannot be opened";
    } catch (const platform::PreferencesError& e) {
        // Compared in full: added context or a shortened text would fail as well.
        EXPECT_EQ(std::string(e.what()), kMessage);
    }
    // Register may have added services before it threw.
    ServiceLocator::Clear();
}

}  // namespace
}  // namespace game
