/*
 * Supplies a behaviour tree with its leaf tasks for one game object: a life check, checks on the
 * command its side is under, and timed waits. Awake looks up the sibling components, RegisterTasks
 * binds the methods by name, and the tree then calls them. The command checks go through Command,
 * which asks the control manager of the object's side afresh on each call, so a changed order
 * shows at the next check.
 */
#include "engine/behavior/CommonBehavior.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/combat/FactionComponent.h"
#include "engine/manager/IControlManager.h"
#include "engine/world/Entity.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/IEntityManager.h"
#include "engine/world/TaskExtensions.h"
#include "platform/behavior/TreeViewer.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace engine {

void CommonBehavior::Awake() {
    entity_ = gameObject().GetComponent<Entity>();
    behavior_ = gameObject().GetComponent<HasBehavior>();
    faction_ = gameObject().GetComponent<FactionComponent>();
    // Only HasBehavior is required here, since WaitTime takes its time step from it. Without an
    // Entity, IsAlive answers false and the command checks throw.
    if (!behavior_) {
        throw std::logic_error(
            fmt::format("CommonBehavior on \"{}\" needs a HasBehavior on the same object", gameObject().name()));
    }
}

void CommonBehavior::RegisterTasks(platform::TaskBinder& binder) {
    binder.Bind("IsAlive", this, &CommonBehavior::IsAlive);
    binder.Bind("IsRetreatCommand", this, &CommonBehavior::IsRetreatCommand);
    binder.Bind("IsDefenseCommand", this, &CommonBehavior::IsDefenseCommand);
    binder.Bind("IsAttackCommand", this, &CommonBehavior::IsAttackCommand);
    binder.Bind("IsTowerRetreatCommand", this, &CommonBehavior::IsTowerRetreatCommand);
    binder.Bind("IsTowerDefenseCommand", this, &CommonBehavior::IsTowerDefenseCommand);
    // Both overloads share one task name and differ in their number of floats; the lambdas spell
    // out which one is meant. They capture this, so the component must outlive their use.
    binder.Bind("WaitTime", [this](float duration) { WaitTime(duration); });
    binder.Bind("WaitTime", [this](float minDuration, float maxDuration) { WaitTime(minDuration, maxDuration); });
}

bool CommonBehavior::IsAlive() {
    const Entity* entity = entity_.Get();
    return entity != nullptr && entity->IsAlive();
}

bool CommonBehavior::IsRetreatCommand() { return Command() == ControlCommand::Retreat; }

bool CommonBehavior::IsDefenseCommand() { return Command() == ControlCommand::Defense; }

bool CommonBehavior::IsAttackCommand() { return Command() == ControlCommand::Attack; }

bool CommonBehavior::IsTowerRetreatCommand() { return Command() != ControlCommand::Retreat; }

bool CommonBehavior::IsTowerDefenseCommand() { return Command() == ControlCommand::Retreat; }

void CommonBehavior::WaitTime(float duration) {
    platform::bt::Task& task = platform::bt::Task::current();
    const HasBehavior* behavior = behavior_.Get();
    if (!behavior) {
        throw std::logic_error(fmt::format("CommonBehavior on \"{}\" has lost its HasBehavior", gameObject().name()));
    }
    // The step comes before the comparison, so the current tick counts towards the wait. Reaching
    // the duration exactly is enough; until then the task's status is left alone.
    TaskExtensions::Step(task, behavior->TimeStep());
    TaskExtensions::FormatDebugInfo(task, duration);
    if (duration <= TaskExtensions::GetElapsedTime(task)) task.Succeed();
}

void CommonBehavior::WaitTime(float minDuration, float maxDuration) {
    WaitTime(platform::Random::Range(minDuration, maxDuration));
}

IControlManager& CommonBehavior::SideControlManager() {
    const Entity* entity = entity_.Get();
    IEntityManager* world = entity ? entity->EntityManager() : nullptr;
    if (!world) {
        throw std::logic_error(
            fmt::format("\"{}\" asks for its side's command while it is in no battle world", gameObject().name()));
    }
    // Anything not marked Ally, including an object with no FactionComponent, follows the enemy's
    // manager.
    const FactionComponent* faction = faction_.Get();
    const bool ally = faction && faction->Faction() == FactionType::Ally;
    IControlManager* manager = ally ? world->Managers().control : world->Managers().enemyControl;
    if (!manager) {
        throw std::logic_error(fmt::format("\"{}\" asks for its side's command, but the world has no {}",
                                           gameObject().name(), ally ? "ControlManager" : "EnemyControlManager"));
    }
    return *manager;
}

ControlCommand CommonBehavior::Command() {
    const ControlCommand command = SideControlManager().Command();
    // The command is noted on the running task only while the viewer shows; the HasCurrent test
    // lets Command be called outside a task too.
    if (platform::bt::TreeViewer::IsShowing() && platform::bt::Task::HasCurrent()) {
        platform::bt::Task::current().debugInfo = std::string(ToString(command));
    }
    return command;
}

}  // namespace engine
