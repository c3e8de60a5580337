#include "engine/combat/DefaultFactionManager.h"

#include <limits>

#include "engine/combat/DistanceXY.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/IFightManager.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// The world lists faction components under their own class name, so every entry is one.
FactionComponent& AsFaction(EntityComponent* component) { return *static_cast<FactionComponent*>(component); }

float SquaredDistance(FactionComponent& candidate, platform::Vector3 position) {
    return DistanceXY::DistancePower2(candidate.transform().localPosition(), position);
}

}  // namespace

DefaultFactionManager::DefaultFactionManager(IEntityManager& entityManager, FactionType factionType)
    : entityManager_(entityManager), factionType_(factionType) {}

bool DefaultFactionManager::IsOnThisSide(const FactionComponent& candidate) const {
    return candidate.Faction() == factionType_ && candidate.Receiver() != ReceiverType::NotReceiver &&
           !candidate.InRearArea();
}

bool DefaultFactionManager::IsEligible(FactionComponent& candidate) const {
    return IsOnThisSide(candidate) && candidate.IsAlive();
}

bool DefaultFactionManager::IsBehind(float candidateX, float seekerX) const {
    // Allies advance towards +x and enemies towards -x, so behind is the seeker's home side.
    return factionType_ == FactionType::Enemy ? candidateX < seekerX : candidateX > seekerX;
}

std::vector<DamageReceiver*> DefaultFactionManager::GetEnemiesInRange(platform::Vector3 position, float range) {
    std::vector<DamageReceiver*> found;
    const float reach = range * range;
    for (EntityComponent* component : entityManager_.FindComponents<FactionComponent>()) {
        FactionComponent& candidate = AsFaction(component);
        if (!IsEligible(candidate) || SquaredDistance(candidate, position) >= reach) continue;
        if (DamageReceiver* receiver = candidate.GetDamageReceiver()) found.push_back(receiver);
    }
    return found;
}

Entity* DefaultFactionManager::GetNearestEnemyInRange(platform::Vector3 position, float range) {
    const float reach = range * range;
    const IFightManager* fights = entityManager_.FightManager();
    Entity* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    Entity* crowded = nullptr;
    for (EntityComponent* component : entityManager_.FindComponents<FactionComponent>()) {
        FactionComponent& candidate = AsFaction(component);
        // The entity is visited last: most candidates are ruled out by the component's own fields.
        if (!IsOnThisSide(candidate)) continue;
        const platform::Vector3 at = candidate.transform().localPosition();
        const float distance = DistanceXY::DistancePower2(at, position);
        if (distance >= reach || !candidate.IsAlive()) continue;
        const DamageReceiver* receiver = candidate.GetDamageReceiver();
        if (fights && receiver && fights->GetNumOfDealer(*receiver) >= 2) {
            crowded = candidate.GetEntity();
            continue;
        }
        float score = distance;
        if (candidate.Receiver() == ReceiverType::Statue) score += StatuePenalty;
        if (candidate.Receiver() == ReceiverType::Other) score += MinerPenalty;
        if (!IsBehind(at.x, position.x)) score += InFrontPenalty;
        if (score < bestScore) {
            bestScore = score;
            best = candidate.GetEntity();
        }
    }
    return best ? best : crowded;
}

Entity* DefaultFactionManager::GetNearestInRange(platform::Vector3 position, float range) {
    const float reach = range * range;
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EntityComponent* component : entityManager_.FindComponents<FactionComponent>()) {
        FactionComponent& candidate = AsFaction(component);
        const ReceiverType kind = candidate.Receiver();
        if (!candidate.IsAlive() || (kind != ReceiverType::Soldier && kind != ReceiverType::Other) ||
            candidate.Faction() != factionType_ || candidate.InRearArea()) {
            continue;
        }
        const Health* health = candidate.GetHealth();
        if (!health || health->HealthIsFull()) continue;
        const float distance = SquaredDistance(candidate, position);
        if (distance < reach && distance < bestDistance) {
            bestDistance = distance;
            best = candidate.GetEntity();
        }
    }
    return best;
}

}  // namespace engine
