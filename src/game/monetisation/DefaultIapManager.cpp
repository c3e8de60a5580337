/*
 * Sells products through a store controller once one has been handed over, and refuses every
 * purchase until then. Purchase parks a completion source in purchaseTcs_ and returns its task;
 * ProcessPurchase or OnPurchaseFailed later takes the source out and settles it. That field is
 * also the lock that keeps purchases to one at a time.
 */
#include "game/monetisation/DefaultIapManager.h"

#include <utility>

#include "game/monetisation/IExtensionProvider.h"
#include "game/monetisation/IStoreController.h"
#include "services/StoreManager.h"
#include "platform/log/Log.h"

namespace game {

DefaultIapManager::DefaultIapManager(std::shared_ptr<StoreManager> storeManager)
    : storeManager_(std::move(storeManager)) {}

platform::Task<bool> DefaultIapManager::Initialize() {
    if (!initializationTask_) initializationTask_ = platform::Task<bool>::FromResult(false);
    return *initializationTask_;
}

std::string DefaultIapManager::GetItemPrice(IapItem item) const {
    if (!initialized_ || !storeController_) return "";
    const auto productId = ProductIdOf(item);
    if (!productId) return "";
    return storeController_->GetLocalizedPriceString(*productId);
}

platform::Task<bool> DefaultIapManager::Purchase(IapItem item) {
    const auto productId = ProductIdOf(item);
    // Checked before anything is stored, so a refused request leaves the pending purchase
    // untouched. FreeGemAds ends here too, as it has no product id.
    if (!initialized_ || !storeController_ || purchaseTcs_ || !productId) return platform::Task<bool>::FromResult(false);
    purchaseTcs_.emplace();
    // The service may answer from inside InitiatePurchase, which clears the field.
    const platform::Task<bool> outcome = purchaseTcs_->task();
    storeController_->InitiatePurchase(*productId);
    return outcome;
}

platform::Task<bool> DefaultIapManager::RestoreTransactions() { return platform::Task<bool>::FromResult(false); }

void DefaultIapManager::OnInitialized(std::shared_ptr<IStoreController> controller,
                                      std::shared_ptr<IExtensionProvider> extensions) {
    platform::Log::Debug().info("DefaultStoreManager.OnInitializeFailed: success");
    storeController_ = std::move(controller);
    extensionProvider_ = std::move(extensions);
    // A null controller counts as not connected: prices stay empty and purchases keep reporting
    // false.
    initialized_ = storeController_ != nullptr;
    if (initializationTcs_) initializationTcs_->TrySetResult(true);
}

void DefaultIapManager::OnInitializeFailed(std::string_view error) {
    platform::Log::Debug().info("{0}.{1}: error = {2}", "DefaultStoreManager", "OnInitializeFailed", error);
    if (initializationTcs_) initializationTcs_->TrySetResult(false);
}

PurchaseProcessingResult DefaultIapManager::ProcessPurchase(std::string_view) {
    // The field is emptied before the task completes, so whatever reacts to the result can already
    // start another purchase. The product id is not compared: any arriving purchase settles the
    // pending one.
    if (auto pending = std::exchange(purchaseTcs_, std::nullopt)) pending->TrySetResult(true);
    return PurchaseProcessingResult::Complete;
}

void DefaultIapManager::OnPurchaseFailed(std::string_view, std::string_view) {
    if (auto pending = std::exchange(purchaseTcs_, std::nullopt)) pending->TrySetResult(false);
}

}  // namespace game
