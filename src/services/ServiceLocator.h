#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "services/IService.h"
#include "services/RegisterService.h"

namespace game {

// The registry of the application's services, by registration name. It owns every service
// for the whole run. Main thread only.
class ServiceLocator final {
public:
    ServiceLocator() = delete;

    // Registers `service` under the registration name of `T`, replacing any service held
    // under that name. Throws ServiceError when `T` has no registration name.
    template <class T>
        requires std::is_base_of_v<IService, T>
    static void Register(std::shared_ptr<T> service);

    // The service registered under the name of `T`, which may be the service interface or
    // its implementation: both give the same object. Throws ServiceError when no service of
    // type `T` is registered under that name, or `T` has no registration name.
    template <class T>
        requires std::is_base_of_v<IService, T>
    static T& Resolve();

    // Empties the registry so that each test starts from nothing; the game never calls it.
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<IService>>& Container();
    [[noreturn]] static void ThrowNotFound(const std::string& name);
};

template <class T>
    requires std::is_base_of_v<IService, T>
void ServiceLocator::Register(std::shared_ptr<T> service) {
    std::string name = RegisterService::GetServiceName<T>();
    auto& container = Container();
    container.erase(name);
    container.emplace(std::move(name), std::move(service));
}

template <class T>
    requires std::is_base_of_v<IService, T>
T& ServiceLocator::Resolve() {
    const std::string name = RegisterService::GetServiceName<T>();
    const auto& container = Container();
    if (const auto it = container.find(name); it != container.end()) {
        if (auto* service = dynamic_cast<T*>(it->second.get())) return *service;
    }
    ThrowNotFound(name);
}

}  // namespace game
