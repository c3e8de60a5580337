/*
 * Tests the process-wide registry that maps a service name to one shared object. The name is
 * declared on an interface and inherited by its implementations, so a service registered through
 * one type can be resolved through the other, provided the stored object really is of the
 * requested type. Small stand-alone services defined here supply the cases the real ones cannot,
 * such as a type without a name. Because the registry is static state, the fixture empties it
 * around its tests.
 */
#include "services/ServiceLocator.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/ConfigManager.h"
#include "services/DataManager.h"
#include "services/DefaultDataManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/FunctionLogger.h"
#include "services/IDataStorage.h"
#include "services/NullConfigManager.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Keeps one integer per storage, so two managers can be told apart by what they hold.
class MemoryStorage final : public IDataStorage {
public:
    explicit MemoryStorage(std::int32_t value) : value_(value) {}
    // Key and default are both ignored, so a lookup such as GetInt("any", 0) reveals which storage
    // a manager was built on.
    std::int32_t GetInt(std::string_view, std::int32_t) const override { return value_; }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
    std::optional<platform::StoredValue> GetStored(std::string_view) const override {
        return platform::StoredValue{platform::StoredValue::Kind::Integer, std::to_string(value_)};
    }
    void SetInt(std::string_view, std::int32_t value) override { value_ = value; }
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view, std::string_view) override {}

private:
    std::int32_t value_;
};

// Returns the implementation type, not the interface, so a Register call without a template
// argument deduces DefaultDataManager and has to find the inherited name.
std::shared_ptr<DefaultDataManager> MakeData(std::int32_t value) {
    return std::make_shared<DefaultDataManager>(std::make_unique<MemoryStorage>(value));
}

// A service only these tests know, so that its name is looked up here first.
class ScoreBoard : public IService {
public:
    // Being a static member of the interface, it is also found by name lookup in derived classes;
    // that is how DefaultScoreBoard comes to be called "ScoreBoard" without declaring anything.
    static constexpr RegisterService Registration{"ScoreBoard"};
};
class DefaultScoreBoard final : public ScoreBoard {
public:
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
};

// Claims the configuration's name without being the null configuration.
class RemoteConfigManager final : public ConfigManager {
public:
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(false); }
    std::chrono::system_clock::time_point Timestamp() const override { return {}; }
    void SetDefaultInt(std::string_view, std::int32_t) override {}
    void SetDefaultFloat(std::string_view, float) override {}
    void SetDefaultString(std::string_view, std::string_view) override {}
    std::int32_t GetInt(std::string_view) const override { return 0; }
    float GetFloat(std::string_view) const override { return 0; }
    std::string GetString(std::string_view) const override { return {}; }
};

// An IService with no registration name anywhere above it.
class Unnamed final : public IService {
public:
    // Exists to satisfy the interface; the tests expect this type to be refused before it can be
    // registered or resolved.
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    // Clearing before as well as after keeps services left by code outside this fixture from
    // satisfying a lookup that should fail.
    void SetUp() override { ServiceLocator::Clear(); }
    void TearDown() override { ServiceLocator::Clear(); }
};

TEST_F(ServiceLocatorTest, ImplementationsTakeTheNameOfTheirInterface) {
    EXPECT_EQ(RegisterService::GetServiceName<DataManager>(), "DataManager");
    EXPECT_EQ(RegisterService::GetServiceName<DefaultDataManager>(), "DataManager");
    EXPECT_EQ(RegisterService::GetServiceName<ConfigManager>(), "ConfigManager");
    EXPECT_EQ(RegisterService::GetServiceName<NullConfigManager>(), "ConfigManager");
    EXPECT_EQ(RegisterService::GetServiceName<FunctionLogger>(), "FunctionLogger");
    EXPECT_EQ(RegisterService::GetServiceName<DefaultFunctionLogger>(), "FunctionLogger");
}

TEST_F(ServiceLocatorTest, TheNameIsCachedPerTypeOnFirstLookup) {
    // Holds only while no earlier code in the process has looked up this type's name, which is why
    // the test uses a service of its own.
    EXPECT_FALSE(RegisterService::CachedServiceName(typeid(DefaultScoreBoard)));
    ServiceLocator::Register<ScoreBoard>(std::make_shared<DefaultScoreBoard>());
    // Registration named the interface as its type, so the implementation's own entry is still
    // absent although an object of that type is now stored.
    EXPECT_FALSE(RegisterService::CachedServiceName(typeid(DefaultScoreBoard)));
    // Asking for the implementation type is what triggers its lookup. The returned reference is
    // not needed.
    ServiceLocator::Resolve<DefaultScoreBoard>();
    EXPECT_EQ(RegisterService::CachedServiceName(typeid(DefaultScoreBoard)), "ScoreBoard");
    EXPECT_EQ(RegisterService::CachedServiceName(typeid(ScoreBoard)), "ScoreBoard");
}

TEST_F(ServiceLocatorTest, InterfaceAndImplementationResolveToTheSameObject) {
    const auto data = MakeData(1);
    ServiceLocator::Register<DataManager>(data);
    ServiceLocator::Register(std::make_shared<NullConfigManager>());

    // Addresses are compared, not values, so an equal but separate manager would not pass.
    EXPECT_EQ(&ServiceLocator::Resolve<DataManager>(), data.get());
    EXPECT_EQ(&ServiceLocator::Resolve<DefaultDataManager>(), data.get());
    EXPECT_EQ(&ServiceLocator::Resolve<ConfigManager>(), &ServiceLocator::Resolve<NullConfigManager>());
}

TEST_F(ServiceLocatorTest, RegisteringUnderATakenNameReplacesTheFirstService) {
    const auto first = MakeData(1);
    ServiceLocator::Register<DataManager>(first);
    // Deduced as DefaultDataManager, yet it lands on the same "DataManager" name as the first
    // registration and takes its place. Both the interface and the implementation then answer 2
    // instead of 1.
    ServiceLocator::Register(MakeData(2));
    EXPECT_EQ(ServiceLocator::Resolve<DataManager>().GetInt("any", 0), 2);
    EXPECT_EQ(ServiceLocator::Resolve<DefaultDataManager>().GetInt("any", 0), 2);
    // The remaining owner is the local variable; a count of 2 would mean the registry had kept its
    // pointer.
    EXPECT_EQ(first.use_count(), 1) << "the locator still holds the replaced service";
}

TEST_F(ServiceLocatorTest, ResolvingWhatIsNotThereFailsWithItsName) {
    EXPECT_THAT([] { ServiceLocator::Resolve<DataManager>(); },
                ThrowsMessage<ServiceError>("Cannot find the requested service: DataManager"));

    // The name is taken, but by an object of another implementation.
    ServiceLocator::Register<ConfigManager>(std::make_shared<RemoteConfigManager>());
    // Shows that the registration itself worked, so the failure that follows comes from the type
    // of the stored object and not from an empty slot.
    EXPECT_NO_THROW(ServiceLocator::Resolve<ConfigManager>());
    EXPECT_THAT([] { ServiceLocator::Resolve<NullConfigManager>(); },
                ThrowsMessage<ServiceError>("Cannot find the requested service: ConfigManager"));
}

TEST_F(ServiceLocatorTest, ATypeWithNoRegistrationNameFailsWithItsSimpleName) {
    EXPECT_THAT([] { ServiceLocator::Resolve<Unnamed>(); },
                ThrowsMessage<ServiceError>("The requested service is not registered: Unnamed"));
    // Registering fails with the same wording as resolving, since both need the name first.
    EXPECT_THAT([] { ServiceLocator::Register(std::make_shared<Unnamed>()); },
                ThrowsMessage<ServiceError>("The requested service is not registered: Unnamed"));
    // Two failed lookups must leave no cache entry behind, otherwise a later lookup could take the
    // type for a named one.
    EXPECT_FALSE(RegisterService::CachedServiceName(typeid(Unnamed)));
}

}  // namespace
}  // namespace game
