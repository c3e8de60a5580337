#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behavior/Literal.h"

namespace platform {

// A parsed tree text: every `tree("Name")` definition, and the "Root" tree expanded into one
// flat plan of node instances. Immutable once built, so any number of runners share one.
//
// The language, one node per line, children indented (spaces only) under their parent:
//   tree("Name")            definition at column 0; inside a body, a reference to that tree
//   sequence | fallback | parallel | race | random      composites, one or more children
//   while [not] Task(args)  runs its one child while the condition (a bool task) holds
//   repeat [n] | not | mute decorators with exactly one child, which may follow on the same
//                           line ("not IsRetreat", "repeat 3 WaitTime(0.5)")
//   Task(args)              a leaf task; args are literals: 3, 0.5, true, "text"; "()" optional
// `//` starts a comment. Keywords are lower case; a task name starts with a capital letter.
class BehaviorTreeAsset final {
public:
    enum class Kind { Tree, TreeRef, Sequence, Fallback, Parallel, Race, Random, While, Repeat, Not, Mute, Task };

    struct Node {
        Kind kind = Kind::Task;
        int line = 0;
        // Task name, or the tree's name for Tree and TreeRef.
        std::string name;
        std::vector<bt::Literal> args;
        // `repeat n`; 0 repeats until the child fails.
        int count = 0;
        // While: the condition node (a Task, possibly under Not nodes).
        int condition = -1;
        // TreeRef: the referenced definition's Tree node.
        int target = -1;
        // The definition this node is written in.
        int tree = -1;
        std::vector<int> children;
    };

    // One instance of a node in the expanded Root tree; a tree used twice appears twice.
    struct PlanEntry {
        int node = -1;
        int condition = -1;
        // Index among the plan's task instances, -1 for other kinds.
        int taskSlot = -1;
        std::vector<int> children;
    };

    // The plan as a runner walks it: entry for entry, what a tick reads of the entry and its node,
    // the children of every entry side by side in stepChildren(). Kept apart from the nodes and
    // their names so that the walk of every unit's tree reads a few small lines.
    struct Step {
        Kind kind = Kind::Task;
        int count = 0;
        int condition = -1;
        int taskSlot = -1;
        int firstChild = 0;
        int childCount = 0;
    };

    // Throws BehaviorTreeError naming `source`, the line and the fault.
    static std::shared_ptr<const BehaviorTreeAsset> Parse(std::string_view text, std::string source);
    // Loads "Trees/Soldier" through the engine's resources; one asset per path and assets root.
    // A missing file throws ResourceError, a malformed one BehaviorTreeError (neither is cached).
    static std::shared_ptr<const BehaviorTreeAsset> Load(std::string_view path);
    static void ClearCache();

    const std::string& source() const { return source_; }
    const std::vector<Node>& nodes() const { return nodes_; }
    // Plan entry 0 is the Root tree.
    const std::vector<PlanEntry>& plan() const { return plan_; }
    const std::vector<Step>& steps() const { return steps_; }
    const std::vector<int>& stepChildren() const { return stepChildren_; }
    int taskInstanceCount() const { return taskInstances_; }
    std::vector<std::string> treeNames() const;
    // The name of the definition a node is written in.
    const std::string& TreeOf(int node) const { return nodes_[static_cast<size_t>(nodes_[static_cast<size_t>(node)].tree)].name; }
    // The node as it reads in a tree ("while not IsRetreat", "WaitTime(1.0, 3.0)").
    std::string Label(int node) const;

    // Expansion limits: a text that exceeds them is rejected with an error.
    static constexpr int MaxPlanSize = 65536;
    static constexpr int MaxDepth = 256;

private:
    friend class BehaviorTreeParser;
    BehaviorTreeAsset(std::string source, std::vector<Node> nodes, std::vector<int> trees);

    void BuildPlan();
    void BuildSteps();
    int Expand(int node, int depth);

    std::string source_;
    std::vector<Node> nodes_;
    // Tree nodes of the definitions, in source order.
    std::vector<int> trees_;
    std::vector<PlanEntry> plan_;
    std::vector<Step> steps_;
    std::vector<int> stepChildren_;
    int taskInstances_ = 0;
};

}  // namespace platform
