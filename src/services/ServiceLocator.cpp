/*
 * Holds the one map behind the registry's templates, and the throw they end in when a lookup
 * fails.
 */
#include "services/ServiceLocator.h"

namespace game {

// The map is built on the first call, so a service registered during static initialisation still
// finds it ready.
std::map<std::string, std::shared_ptr<IService>>& ServiceLocator::Container() {
    static std::map<std::string, std::shared_ptr<IService>> container;
    return container;
}

void ServiceLocator::Clear() { Container().clear(); }

void ServiceLocator::ThrowNotFound(const std::string& name) {
    throw ServiceError("Cannot find the requested service: " + name);
}

}  // namespace game
