#pragma once

#include <functional>
#include <string>

#include "engine/behavior/CommonBehavior.h"
#include "engine/behavior/Soldiering.h"
#include "engine/components/UnitTestSupport.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/world/HasBehavior.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"

namespace engine::test {

// Offers trees a task that runs a probe and succeeds, to look at a task from the inside.
class ProbeTasks final : public EntityComponent {
public:
    void RegisterTasks(platform::TaskBinder& binder) override {
        binder.Bind("Probe", [this] {
            ++probes;
            if (probe) probe(platform::bt::Task::current());
            return true;
        });
    }

    int probes = 0;
    std::function<void(platform::bt::Task&)> probe;
};

// Soldiers with their behaviour components, and both sides' control managers in the world.
class BehaviorTest : public UnitTest {
protected:
    BehaviorTest() {
        world.Managers().control = &allyControl;
        world.Managers().enemyControl = &enemyControl;
    }

    RecordingSoldier& MakeSoldier(const std::string& name, FactionType faction, platform::Vector3 position = {}) {
        RecordingSoldier& soldier = MakeUnit<RecordingSoldier>(name, faction, position);
        soldier.gameObject().AddComponent<Soldiering>();
        return soldier;
    }

    // A tree parsed from `text` with the components trees need; ticked by hand unless the
    // test adds the behaviour activity.
    static platform::BehaviorTree& GiveTree(Entity& entity, const std::string& text) {
        platform::BehaviorTree& tree = AttachTree(entity, text);
        entity.gameObject().AddComponent<CommonBehavior>();
        entity.gameObject().AddComponent<ProbeTasks>();
        return tree;
    }

    static Soldiering& SoldieringOf(Entity& entity) { return *entity.gameObject().GetComponent<Soldiering>(); }
    static FactionComponent& FactionOf(Entity& entity) { return *entity.gameObject().GetComponent<FactionComponent>(); }
    static ProbeTasks& ProbesOf(Entity& entity) { return *entity.gameObject().GetComponent<ProbeTasks>(); }

    DefaultControlManager allyControl;
    DefaultControlManager enemyControl;
};

}  // namespace engine::test
