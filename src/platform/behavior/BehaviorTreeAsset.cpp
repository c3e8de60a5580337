/*
 * Turns behaviour tree text into a shared, read-only asset and lays its Root tree out flat for
 * walking. Load finds or parses the text for a path, and the parsed nodes reach the constructor,
 * which builds the plan and then the steps. The plan copies a referenced tree in at each place it
 * is used, so every use has entries and task slots of its own. Entries name each other by index
 * into the plan, and steps keep the same indices, so an index from one is valid in the other.
 */
#include "platform/behavior/BehaviorTreeAsset.h"

#include <unordered_map>

#include <fmt/core.h>

#include "platform/behavior/BehaviorTreeError.h"
#include "platform/behavior/BehaviorTreeParser.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// Keyed by assets root and path, so that a test or tool that points the resources elsewhere
// never gets a tree from the old folder.
std::unordered_map<std::string, std::shared_ptr<const BehaviorTreeAsset>>& Cache() {
    // Function-local, so the map is built on first use; its pointers keep the assets alive until
    // ClearCache, and runners holding an asset keep theirs beyond that.
    static std::unordered_map<std::string, std::shared_ptr<const BehaviorTreeAsset>> cache;
    return cache;
}

}  // namespace

BehaviorTreeAsset::BehaviorTreeAsset(std::string source, std::vector<Node> nodes, std::vector<int> trees)
    : source_(std::move(source)), nodes_(std::move(nodes)), trees_(std::move(trees)) {
    // The order matters: BuildSteps copies from plan_, so it would produce nothing if it ran
    // first.
    BuildPlan();
    BuildSteps();
}

std::shared_ptr<const BehaviorTreeAsset> BehaviorTreeAsset::Parse(std::string_view text, std::string source) {
    return BehaviorTreeParser(text, std::move(source)).Parse();
}

std::shared_ptr<const BehaviorTreeAsset> BehaviorTreeAsset::Load(std::string_view path) {
    Resources& resources = Engine::Current().resources();
    // The newline keeps the two parts of the key apart; without it root "a" with path "bc" and
    // root "ab" with path "c" would both give "abc".
    std::string key = resources.root().string();
    key += '\n';
    key += path;
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Both loading and parsing may throw, and they run before the emplace, so a failed load leaves
    // no entry and the next call tries again.
    auto asset = Parse(resources.LoadText(path), std::string(path));
    cache.emplace(std::move(key), asset);
    return asset;
}

void BehaviorTreeAsset::ClearCache() { Cache().clear(); }

std::vector<std::string> BehaviorTreeAsset::treeNames() const {
    std::vector<std::string> names;
    names.reserve(trees_.size());
    for (int t : trees_) names.push_back(nodes_[static_cast<size_t>(t)].name);
    return names;
}

// Expands the first definition named "Root"; without one the plan stays empty.
void BehaviorTreeAsset::BuildPlan() {
    for (int t : trees_) {
        if (nodes_[static_cast<size_t>(t)].name == "Root") {
            Expand(t, 0);
            return;
        }
    }
}

void BehaviorTreeAsset::BuildSteps() {
    steps_.reserve(plan_.size());
    for (const PlanEntry& entry : plan_) {
        const Node& n = nodes_[static_cast<size_t>(entry.node)];
        // The size of stepChildren_ is read before this entry's children are appended, so it is
        // where they will start. With 1 child in entry 0 and 3 in entry 1, the steps start at 0
        // and 1, and the next at 4.
        steps_.push_back(Step{n.kind, n.count, entry.condition, entry.taskSlot, static_cast<int>(stepChildren_.size()),
                              static_cast<int>(entry.children.size())});
        stepChildren_.insert(stepChildren_.end(), entry.children.begin(), entry.children.end());
    }
}

// Appends the node and everything below it to the plan, parents before children, and returns the
// node's plan index. The depth limit also ends trees that refer to themselves, directly or in a
// circle.
int BehaviorTreeAsset::Expand(int node, int depth) {
    const Node& n = nodes_[static_cast<size_t>(node)];
    if (depth >= MaxDepth) {
        throw BehaviorTreeError(source_, n.line,
                                fmt::format("nesting deeper than {} levels through tree references", MaxDepth));
    }
    if (static_cast<int>(plan_.size()) >= MaxPlanSize) {
        throw BehaviorTreeError(source_, n.line,
                                fmt::format("tree(\"Root\") expands to more than {} nodes through its tree references",
                                            MaxPlanSize));
    }
    const int index = static_cast<int>(plan_.size());
    plan_.push_back(PlanEntry{});
    plan_.back().node = node;
    // Slots are handed out in the order tasks enter the plan, so they run from 0 without gaps and
    // can index an array of taskInstanceCount() elements.
    if (n.kind == Kind::Task) plan_.back().taskSlot = taskInstances_++;
    if (n.kind == Kind::While) {
        const int condition = Expand(n.condition, depth + 1);
        // Looked up again by index because the recursive Expand may have grown plan_ and moved its
        // entries; a reference taken before the call would dangle.
        plan_[static_cast<size_t>(index)].condition = condition;
    }
    // A reference stands in the plan as itself, with the referenced tree's body as its child,
    // so that running paths show which tree a task was reached through.
    const std::vector<int>& children =
        n.kind == Kind::TreeRef ? nodes_[static_cast<size_t>(n.target)].children : n.children;
    for (int c : children) {
        const int child = Expand(c, depth + 1);
        plan_[static_cast<size_t>(index)].children.push_back(child);
    }
    return index;
}

std::string BehaviorTreeAsset::Label(int node) const {
    const Node& n = nodes_[static_cast<size_t>(node)];
    switch (n.kind) {
        case Kind::Tree:
        case Kind::TreeRef: return fmt::format("tree(\"{}\")", n.name);
        case Kind::Sequence: return "sequence";
        case Kind::Fallback: return "fallback";
        case Kind::Parallel: return "parallel";
        case Kind::Race: return "race";
        case Kind::Random: return "random";
        case Kind::While: {
            std::string condition;
            int c = n.condition;
            // Walks down through the Not nodes to the task, so a condition with two of them reads
            // "while not not IsRetreat".
            while (nodes_[static_cast<size_t>(c)].kind == Kind::Not) {
                condition += "not ";
                c = nodes_[static_cast<size_t>(c)].children.front();
            }
            return "while " + condition + Label(c);
        }
        case Kind::Repeat: return n.count > 0 ? fmt::format("repeat {}", n.count) : std::string("repeat");
        case Kind::Not: return "not";
        case Kind::Mute: return "mute";
        case Kind::Task: {
            if (n.args.empty()) return n.name;
            std::string label = n.name + "(";
            for (size_t i = 0; i < n.args.size(); ++i) {
                if (i > 0) label += ", ";
                label += n.args[i].text();
            }
            return label + ")";
        }
    }
    return "?";
}

}  // namespace platform
