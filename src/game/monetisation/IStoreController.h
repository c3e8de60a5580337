#pragma once

#include <string>
#include <string_view>

namespace game {

// The platform purchase service's side of a connection, handed over when it connects.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    // The localised price text of a product ("0,99 €").
    virtual std::string GetLocalizedPriceString(std::string_view productId) const = 0;
    // Starts buying a product; the outcome comes later through the store listener.
    virtual void InitiatePurchase(std::string_view productId) = 0;
};

}  // namespace game
