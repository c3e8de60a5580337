#pragma once

#include <vector>

#include "engine/combat/IFactionManager.h"
#include "vocabulary/FactionType.h"

namespace engine {

class FactionComponent;
class IEntityManager;

// Answers range queries over the units of one side by walking the world's faction
// components once per query.
class DefaultFactionManager final : public IFactionManager {
public:
    // Penalties that rank candidates of GetNearestEnemyInRange in tiers; squared distances
    // stay below them as long as ranges are below 1000 units.
    static constexpr float StatuePenalty = 3000000.0f;
    static constexpr float MinerPenalty = 2000000.0f;
    static constexpr float InFrontPenalty = 1000000.0f;

    // `entityManager` must outlive the manager.
    DefaultFactionManager(IEntityManager& entityManager, FactionType factionType);

    std::vector<DamageReceiver*> GetEnemiesInRange(platform::Vector3 position, float range) override;
    Entity* GetNearestEnemyInRange(platform::Vector3 position, float range) override;
    Entity* GetNearestInRange(platform::Vector3 position, float range) override;

    FactionType Faction() const { return factionType_; }

private:
    // Takes damage, on this side and not in its rear area.
    bool IsOnThisSide(const FactionComponent& candidate) const;
    // And alive.
    bool IsEligible(FactionComponent& candidate) const;
    // Behind a seeker at `seekerX`, that is towards the seeker's own base.
    bool IsBehind(float candidateX, float seekerX) const;

    IEntityManager& entityManager_;
    FactionType factionType_;
};

}  // namespace engine
