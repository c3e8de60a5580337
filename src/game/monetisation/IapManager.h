#pragma once

#include <string>

#include "game/monetisation/IapItem.h"
#include "services/IService.h"
#include "services/RegisterService.h"

namespace game {

// In-app purchases for the gem shop. A purchase's outcome is only reported; the shop applies
// what was bought through the store manager.
class IapManager : public IService {
public:
    static constexpr RegisterService Registration{"IapManager"};

    // The localised price text of the item's product; "" when not connected or not a product.
    virtual std::string GetItemPrice(IapItem item) const = 0;
    // True once the purchase service has processed the purchase; false when it failed, when
    // there is no connection, or when another purchase is still pending.
    virtual platform::Task<bool> Purchase(IapItem item) = 0;
    virtual platform::Task<bool> RestoreTransactions() = 0;
};

}  // namespace game
