#include "game/monetisation/DefaultIapManager.h"

#include <utility>

#include "game/monetisation/IExtensionProvider.h"
#include "game/monetisation/IStoreController.h"
#include "services/StoreManager.h"
#include "platform/log/Log.h"

namespace game {

DefaultIapManager::DefaultIapManager(std::shared_ptr<StoreManager> storeManager)
    : storeManager(std::move(storeManager)) {}

platform::Task<bool> DefaultIapManager::Initialize() {
    if (!initializationTask) initializationTask = platform::Task<bool>::FromResult(false);
    return *initializationTask;
}

std::string DefaultIapManager::GetItemPrice(IapItem item) const {
    if (!initialized || !storeController) return "";
    const auto productId = ProductIdOf(item);
    if (!productId) return "";
    return storeController->GetLocalizedPriceString(*productId);
}

platform::Task<bool> DefaultIapManager::Purchase(IapItem item) {
    const auto productId = ProductIdOf(item);
    if (!initialized || !storeController || purchaseTcs || !productId) return platform::Task<bool>::FromResult(false);
    purchaseTcs.emplace();
    // The service may answer from inside InitiatePurchase, which clears the field.
    const platform::Task<bool> outcome = purchaseTcs->task();
    storeController->InitiatePurchase(*productId);
    return outcome;
}

platform::Task<bool> DefaultIapManager::RestoreTransactions() { return platform::Task<bool>::FromResult(false); }

void DefaultIapManager::OnInitialized(std::shared_ptr<IStoreController> controller,
                                      std::shared_ptr<IExtensionProvider> extensions) {
    platform::Log::Debug().info("DefaultStoreManager.OnInitializeFailed: success");
    storeController = std::move(controller);
    extensionProvider = std::move(extensions);
    initialized = storeController != nullptr;
    if (initializationTcs) initializationTcs->TrySetResult(true);
}

void DefaultIapManager::OnInitializeFailed(std::string_view error) {
    platform::Log::Debug().info("{0}.{1}: error = {2}", "DefaultStoreManager", "OnInitializeFailed", error);
    if (initializationTcs) initializationTcs->TrySetResult(false);
}

PurchaseProcessingResult DefaultIapManager::ProcessPurchase(std::string_view) {
    if (auto pending = std::exchange(purchaseTcs, std::nullopt)) pending->TrySetResult(true);
    return PurchaseProcessingResult::Complete;
}

void DefaultIapManager::OnPurchaseFailed(std::string_view, std::string_view) {
    if (auto pending = std::exchange(purchaseTcs, std::nullopt)) pending->TrySetResult(false);
}

}  // namespace game
