/*
 * Keeps the one ad service in a function-local static, created offline on first use.
 */
#include "game/monetisation/AdNetwork.h"

#include <utility>

#include "game/monetisation/OfflineAdService.h"

namespace game {

namespace {

std::shared_ptr<IAdService>& Held() {
    static std::shared_ptr<IAdService> service = std::make_shared<OfflineAdService>();
    return service;
}

}  // namespace

IAdService& AdNetwork::Service() { return *Held(); }

void AdNetwork::Use(std::shared_ptr<IAdService> service) {
    // Releases this holder's share of the previous service, so call Service() afresh instead of
    // keeping its reference.
    Held() = service ? std::move(service) : std::make_shared<OfflineAdService>();
}

}  // namespace game
