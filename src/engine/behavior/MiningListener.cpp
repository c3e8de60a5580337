/*
 * Turns collision events into calls on the reporting entity's Mining, chosen by the miner's state
 * and the type of the other entity. Entering is handled in every state; leaving ends shelter or
 * finds a mine, and is ignored during a retreat. The listener itself keeps no state.
 */
#include "engine/behavior/MiningListener.h"

#include "engine/behavior/Mining.h"
#include "engine/entities/Base.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Miner.h"
#include "engine/entities/RearArea.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

bool IsBase(Entity& entity) { return dynamic_cast<Base*>(&entity) != nullptr; }
bool IsRearArea(Entity& entity) { return dynamic_cast<RearArea*>(&entity) != nullptr; }

}  // namespace

void MiningListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 /*position*/,
                                        IEntityManager& /*manager*/) {
    auto* mining = entity.gameObject().GetComponent<Mining>();
    if (!mining) return;
    switch (mining->State()) {
        // Touching the base delivers the gold and marks shelter without stopping the walk; the
        // rear area is what stops it. A miner that touches both triggers the retreat callback
        // twice.
        case MiningState::Retreat:
            if (IsBase(otherEntity)) {
                mining->FoundBase();
                mining->RetreatByPassTheBase();
            } else if (IsRearArea(otherEntity)) {
                mining->ReachRearArea();
                mining->RetreatByPassTheBase();
            }
            break;
        case MiningState::BringGoldBack:
            if (IsBase(otherEntity)) mining->FoundBase();
            break;
        case MiningState::LookForMine: {
            auto* mine = dynamic_cast<Mine*>(&otherEntity);
            auto* miner = entity.gameObject().GetComponent<Miner>();
            if (mine && miner && mine->IsTheFirstMiner(*miner)) mining->FoundMine();
            break;
        }
        case MiningState::Idle:
        case MiningState::Digging:
            if (IsBase(otherEntity) || IsRearArea(otherEntity)) mining->LeavingRearArea();
            break;
    }
}

void MiningListener::OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& /*manager*/) {
    auto* mining = entity.gameObject().GetComponent<Mining>();
    // Leaving the base on the way to shelter would otherwise clear the mark that entering it has
    // just set.
    if (!mining || mining->State() == MiningState::Retreat) return;
    if (IsBase(otherEntity) || IsRearArea(otherEntity)) mining->LeavingRearArea();
    if (mining->State() != MiningState::LookForMine) return;
    auto* mine = dynamic_cast<Mine*>(&otherEntity);
    auto* miner = entity.gameObject().GetComponent<Miner>();
    // The first miner is excluded because entering the mine has already completed its search.
    if (mine && miner && mine->IsHadChoiceBy(*miner) && !mine->IsTheFirstMiner(*miner)) mining->FoundMine();
}

}  // namespace engine
