#include "platform/behavior/BehaviorTree.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/behavior/BehaviorTreeError.h"
#include "platform/behavior/BehaviorTreeInstance.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/core/GameObject.h"

namespace platform {

BehaviorTree::BehaviorTree() = default;

BehaviorTree::~BehaviorTree() {
    // A tick in progress holds the instance; it must not call into this object's tasks again.
    if (instance_) instance_->Detach();
}

void BehaviorTree::Drop() {
    if (!instance_) return;
    if (instance_->ticking()) throw std::logic_error("BehaviorTree: cannot change or rebind a tree while it ticks");
    instance_->Abort();
    instance_.reset();
}

void BehaviorTree::SetTree(std::string path) {
    Drop();
    treePath_ = std::move(path);
    asset_.reset();
}

void BehaviorTree::SetAsset(std::shared_ptr<const BehaviorTreeAsset> asset) {
    Drop();
    asset_ = std::move(asset);
    treePath_ = asset_ ? asset_->source() : std::string();
}

void BehaviorTree::Bind() {
    Drop();
    if (!asset_ && !treePath_.empty()) asset_ = BehaviorTreeAsset::Load(treePath_);
    if (!asset_) {
        throw BehaviorTreeError(fmt::format("BehaviorTree on \"{}\"", gameObject().name()), 0,
                                "no tree set; call SetTree(\"Trees/Name\") first");
    }
    TaskBinder binder;
    const auto& components = gameObject().components();
    // Index loop: a RegisterTasks that adds a component must not break the walk.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        binder.SetOwner(c);
        c->RegisterTasks(binder);
    }
    instance_ = std::make_shared<BehaviorTreeInstance>(asset_, binder.TakeEntries(), gameObject().name());
}

bt::Status BehaviorTree::Tick() {
    if (!instance_) Bind();
    std::shared_ptr<BehaviorTreeInstance> keep = instance_;
    const Ref<BehaviorTree> self(this);
    const bt::Status status = keep->Tick();
    // A task may have destroyed this object; then there is nothing left to record into.
    if (!self) return status;
    lastStatus_ = status;
    ++tickCount_;
    return status;
}

void BehaviorTree::Restart() {
    if (instance_) instance_->Abort();
}

std::string BehaviorTree::RunningPath() const { return instance_ ? instance_->RunningPath() : std::string(); }

void BehaviorTree::Update() {
    if (!manualTicking_) Tick();
}

}  // namespace platform
