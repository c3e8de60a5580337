/*
 * Forwards each income to the owner's callback without changing the stored golds; with an empty
 * callback the income is dropped.
 */
#include "engine/manager/DefaultGoldManager.h"

#include <utility>

namespace engine {

DefaultGoldManager::DefaultGoldManager(GoldCallback goldCallback, const GoldArray& golds)
    : golds_(golds), goldCallback_(std::move(goldCallback)) {}

void DefaultGoldManager::Spawn(FactionType factionType, std::int32_t amount) {
    if (goldCallback_) goldCallback_(factionType, amount);
}

}  // namespace engine
