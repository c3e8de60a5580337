#pragma once

#include <memory>
#include <string_view>

#include "game/monetisation/PurchaseProcessingResult.h"

namespace game {

class IExtensionProvider;
class IStoreController;

// What the platform purchase service calls on a connection, always on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(std::string_view error) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(std::string_view productId) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
};

}  // namespace game
