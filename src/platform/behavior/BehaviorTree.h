#pragma once

#include <memory>
#include <string>

#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/behavior/Status.h"
#include "platform/core/Component.h"

namespace platform {

class BehaviorTreeInstance;

// Runs a behaviour tree on its object. Its leaf tasks come from the RegisterTasks of every
// component on the same object, collected once when the runner binds (at its first tick, or
// on Bind()). The tree asset is shared; each runner only keeps its own node states.
//
// Ticks itself once per Update unless manual ticking is on, in which case only Tick() advances
// it (the battle ticks its units at its own fixed step).
class BehaviorTree final : public Component {
public:
    BehaviorTree();
    ~BehaviorTree() override;

    // Resource path of the tree ("Trees/Soldier"); loaded through the shared cache when binding.
    const std::string& treePath() const { return treePath_; }
    // Changing the tree drops the running one (its task handles go inert); binds again on the
    // next tick. Throws std::logic_error inside one of this tree's own tasks (Restart is safe there).
    void SetTree(std::string path);
    void SetAsset(std::shared_ptr<const BehaviorTreeAsset> asset);
    const std::shared_ptr<const BehaviorTreeAsset>& asset() const { return asset_; }

    bool manualTicking() const { return manualTicking_; }
    void SetManualTicking(bool manual) { manualTicking_ = manual; }

    // Loads the tree if needed and binds its tasks to this object's components; binding again
    // drops the running tree first. Throws BehaviorTreeError for a tree that is malformed or
    // calls a task no component offers, ResourceError for a missing tree file.
    void Bind();
    bool isBound() const { return instance_ != nullptr; }

    // One tick; binds first if needed. Not to be called from inside one of this tree's tasks.
    bt::Status Tick();
    // Stops the running tree; the next tick starts it from the top. Safe inside a task.
    void Restart();

    // Result of the last tick (Running before the first one).
    bt::Status lastStatus() const { return lastStatus_; }
    long long tickCount() const { return tickCount_; }
    // Where the tree is: one path per running task, from the Root tree down, each task with
    // its debug text in brackets: `tree("Root") > fallback > tree("Fight") > WaitTime(0.5) [t-0.250]`.
    std::string RunningPath() const;

    void Update() override;

private:
    void Drop();

    std::string treePath_;
    std::shared_ptr<const BehaviorTreeAsset> asset_;
    std::shared_ptr<BehaviorTreeInstance> instance_;
    bool manualTicking_ = false;
    bt::Status lastStatus_ = bt::Status::Running;
    long long tickCount_ = 0;
};

}  // namespace platform
