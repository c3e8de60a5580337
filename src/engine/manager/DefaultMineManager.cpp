#include "engine/manager/DefaultMineManager.h"

#include <algorithm>

#include "engine/combat/FactionComponent.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Miner.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

bool Usable(Mine* mine) { return mine && !mine->IsEmptyOfGold() && !mine->IsFullOfMiner(); }

}  // namespace

DefaultMineManager::DefaultMineManager(IEntityManager& entityManager) {
    for (Entity* entity : entityManager.FindEntities<Mine>()) mines_.emplace_back(static_cast<Mine*>(entity));
    // Mines less than a unit apart may come in either order; a stable sort on the exact x
    // is one such order and, unlike comparing truncated differences, a valid ordering.
    std::stable_sort(mines_.begin(), mines_.end(), [](const platform::Ref<Mine>& a, const platform::Ref<Mine>& b) {
        return a->transform().localPosition().x < b->transform().localPosition().x;
    });
}

Mine* DefaultMineManager::GetAvailableMine(Miner& miner) {
    const auto* faction = miner.gameObject().GetComponent<FactionComponent>();
    if (faction && faction->Faction() == FactionType::Ally) {
        for (const auto& mine : mines_) {
            if (Usable(mine.Get())) return mine.Get();
        }
        return nullptr;
    }
    for (auto it = mines_.rbegin(); it != mines_.rend(); ++it) {
        if (Usable(it->Get())) return it->Get();
    }
    return nullptr;
}

}  // namespace engine
