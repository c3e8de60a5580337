#pragma once

namespace game {

// What a store listener tells the purchase service after a purchase has arrived.
enum class PurchaseProcessingResult {
    // Fully handled: the service keeps nothing pending.
    Complete,
    // Still being handled: the service delivers the purchase again later.
    Pending,
};

}  // namespace game
