/*
 * Plays a purchase service whose answers are fixed at construction. Purchase fills the shared
 * pending slot and schedules an answer for the next frame, which empties the slot and completes
 * the task. Restores use a source of their own, so they can overlap a purchase.
 */
#include "game/monetisation/ScriptedIapManager.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "game/monetisation/NextFrame.h"
#include "services/StoreManager.h"

namespace game {

ScriptedIapManager::ScriptedIapManager(Outcome outcome, std::shared_ptr<StoreManager> storeManager)
    : outcome_(outcome), storeManager_(std::move(storeManager)) {}

std::optional<ScriptedIapManager::Outcome> ScriptedIapManager::ParseOutcome(std::string_view text) {
    if (text == "succeed") return Outcome::Succeed;
    if (text == "fail") return Outcome::Fail;
    return std::nullopt;
}

platform::Task<bool> ScriptedIapManager::Initialize() { return platform::Task<bool>::FromResult(true); }

std::string ScriptedIapManager::GetItemPrice(IapItem item) const {
    if (!storeManager_ || !ProductIdOf(item)) return "";
    try {
        // The item's value is the package index, so Gem1 reads package 2. A price of 4.5 gives
        // "$4.50", and 0 gives an empty text.
        const float price = storeManager_->GetGemsPackage(static_cast<std::int32_t>(item)).Price;
        return price > 0.0f ? fmt::format("${:.2f}", price) : "";
    } catch (const std::out_of_range&) {
        // No package at that index, for example because none have been read yet.
        return "";
    }
}

platform::Task<bool> ScriptedIapManager::Purchase(IapItem item) {
    if (pending_->has_value() || !ProductIdOf(item)) return platform::Task<bool>::FromResult(false);
    pending_->emplace();
    const platform::Task<bool> answer = (*pending_)->task();
    RunNextFrame([pending = pending_, succeed = outcome_ == Outcome::Succeed] {
        // Emptied before completion, so the code awaiting the result finds the slot free for its
        // next purchase.
        if (auto waiting = std::exchange(*pending, std::nullopt)) waiting->TrySetResult(succeed);
    });
    return answer;
}

platform::Task<bool> ScriptedIapManager::RestoreTransactions() {
    platform::TaskCompletionSource<bool> restored;
    RunNextFrame([restored, succeed = outcome_ == Outcome::Succeed] { restored.TrySetResult(succeed); });
    return restored.task();
}

}  // namespace game
