/*
 * Translates contacts with bases and rear areas into Soldiering hooks, comparing factions to tell
 * whose base was touched. Entering the soldier's own base does nothing; leaving it is what counts,
 * and the soldier's state then decides between going into shelter and coming out of it.
 */
#include "engine/behavior/SoldierListener.h"

#include <optional>

#include "engine/behavior/Soldiering.h"
#include "engine/combat/FactionComponent.h"
#include "engine/entities/Base.h"
#include "engine/entities/RearArea.h"
#include "engine/entities/Wizard.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

enum class BaseSide { NotABase, Own, Enemy };

// An empty result means there is no FactionComponent, which differs from a component whose side is
// Unknown: two Unknown sides compare as equal.
std::optional<FactionType> FactionOf(const Entity& entity) {
    const auto* faction = entity.gameObject().GetComponent<FactionComponent>();
    if (!faction) return std::nullopt;
    return faction->Faction();
}

// A base without a side is neither the soldier's own nor its enemy's.
BaseSide SideOfBase(const Entity& soldier, const Entity& other) {
    if (!dynamic_cast<const Base*>(&other)) return BaseSide::NotABase;
    const std::optional<FactionType> own = FactionOf(soldier);
    const std::optional<FactionType> base = FactionOf(other);
    if (!own || !base) return BaseSide::NotABase;
    return *own == *base ? BaseSide::Own : BaseSide::Enemy;
}

bool IsRearArea(const Entity& entity) { return dynamic_cast<const RearArea*>(&entity) != nullptr; }

}  // namespace

void SoldierListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 /*position*/,
                                         IEntityManager& /*manager*/) {
    auto* soldiering = entity.gameObject().GetComponent<Soldiering>();
    if (!soldiering) return;
    if (SideOfBase(entity, otherEntity) == BaseSide::Enemy) {
        soldiering->ReachEnemyBase();
    } else if (IsRearArea(otherEntity)) {
        soldiering->ReachRearArea();
        soldiering->RetreatByPassTheBase();
    }
}

void SoldierListener::OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& /*manager*/) {
    auto* soldiering = entity.gameObject().GetComponent<Soldiering>();
    if (!soldiering) return;
    const BaseSide base = SideOfBase(entity, otherEntity);
    // Comes before the retreat check so that a soldier retreating from the enemy base also clears
    // its flag; otherwise a later Attack would not order it to walk.
    if (base == BaseSide::Enemy) soldiering->LeaveEnemyBase();
    if (soldiering->State() == SoldierState::Retreat) {
        if (base == BaseSide::Own) soldiering->RetreatByPassTheBase();
        // Going on would call LeavingRearArea and undo the shelter mark just set.
        return;
    }
    // A plain type test, so a base without a side counts here although SideOfBase reports it as no
    // base.
    const bool isBase = dynamic_cast<const Base*>(&otherEntity) != nullptr;
    if (isBase) {
        if (auto* wizard = dynamic_cast<Wizard*>(&entity)) wizard->StartToSpawn();
    }
    if (isBase || IsRearArea(otherEntity)) soldiering->LeavingRearArea();
}

}  // namespace engine
