/*
 * Runs one object's copy of a behaviour tree: the asset is shared and read-only, while node states
 * and tasks belong to the instance. Construction matches each task node to an entry offered by a
 * component and throws if one does not fit, so a tick needs no further checks of names or
 * arguments. Tick walks the steps from entry 0, calls the tasks it reaches and passes their status
 * back up through the composites. Progress stays in states_ and tasks_ between ticks, so a running
 * branch resumes where it stopped. An abort asked for during a tick waits until the walk is over.
 */
#include "platform/behavior/BehaviorTreeInstance.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/behavior/BehaviorTreeError.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

namespace platform {

using Kind = BehaviorTreeAsset::Kind;
using bt::Status;
using bt::Task;

namespace {

std::string Plural(int n, std::string_view word) { return fmt::format("{} {}{}", n, word, n == 1 ? "" : "s"); }

// Makes Task::current() answer for one task call, also when the call throws.
class CurrentTaskScope {
public:
    // Remembers the task that was current before, so when a task ticks another tree, the outer
    // task is current again once the inner call returns.
    CurrentTaskScope(Task*& slot, Task* task) : slot_(slot), previous_(slot) { slot_ = task; }
    ~CurrentTaskScope() { slot_ = previous_; }
    CurrentTaskScope(const CurrentTaskScope&) = delete;
    CurrentTaskScope& operator=(const CurrentTaskScope&) = delete;

private:
    Task*& slot_;
    Task* previous_;
};

// Clears the flag when a task throws as well; otherwise each later Tick would be refused as
// nested.
class TickingScope {
public:
    explicit TickingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~TickingScope() { flag_ = false; }
    TickingScope(const TickingScope&) = delete;
    TickingScope& operator=(const TickingScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

BehaviorTreeInstance::BehaviorTreeInstance(std::shared_ptr<const BehaviorTreeAsset> asset,
                                           std::vector<TaskBinder::Entry> entries, const std::string& objectName)
    : asset_(std::move(asset)), entries_(std::move(entries)) {
    // Runs first because it fills bound_, which the loop below reads, and throws on a tree that
    // does not fit before any task is created.
    BindTasks(objectName);
    const auto& plan = asset_->plan();
    states_.resize(plan.size());
    const int taskCount = asset_->taskInstanceCount();
    tasks_ = std::shared_ptr<Task[]>(new Task[static_cast<size_t>(taskCount)]);
    bindings_.resize(static_cast<size_t>(taskCount));
    for (const auto& entry : plan) {
        if (entry.taskSlot < 0) continue;
        Task& t = tasks_[static_cast<size_t>(entry.taskSlot)];
        // The aliasing constructor makes a pointer to this one task that shares ownership of the
        // whole array, so holding it keeps the array's memory alive.
        t.self_ = std::shared_ptr<Task>(tasks_, &t);
        t.asset_ = asset_.get();
        t.node_ = entry.node;
        const int e = bound_[static_cast<size_t>(entry.node)];
        const TaskBinder::Entry& bound = entries_[static_cast<size_t>(e)];
        // These are raw pointers into entries_ and the asset's nodes, kept so that a tick reaches
        // the call directly. They stay valid only while entries_ is neither resized nor reordered
        // and asset_ is held.
        bindings_[static_cast<size_t>(entry.taskSlot)] = {bound.owner.block().get(), &bound.invoke,
                                                          asset_->nodes()[static_cast<size_t>(entry.node)].args.data(),
                                                          e, bound.returnsBool};
    }
    reportedGone_.assign(entries_.size(), false);
}

BehaviorTreeInstance::~BehaviorTreeInstance() = default;

// Finds the entry for every task node of the asset, including those in trees that Root never
// reaches, so a mistake in an unused tree also throws. The result is stored per node; several plan
// entries made from one node share the match but not the task.
void BehaviorTreeInstance::BindTasks(const std::string& objectName) {
    const auto& nodes = asset_->nodes();
    const std::string& source = asset_->source();
    bound_.assign(nodes.size(), -1);

    std::vector<bool> isCondition(nodes.size(), false);
    for (const auto& n : nodes) {
        if (n.kind != Kind::While) continue;
        int c = n.condition;
        while (nodes[static_cast<size_t>(c)].kind == Kind::Not) c = nodes[static_cast<size_t>(c)].children.front();
        // Marks the task itself rather than the Not above it: for "while not IsRetreat" the mark
        // is on IsRetreat, whose return type is checked below.
        isCondition[static_cast<size_t>(c)] = true;
    }

    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto& n = nodes[i];
        if (n.kind != Kind::Task) continue;
        const int given = static_cast<int>(n.args.size());
        const std::string& tree = asset_->TreeOf(static_cast<int>(i));
        int match = -1;
        std::vector<int> arities;
        // The search goes on after a match so that a second offer with the same name and argument
        // count is found and rejected. Offers that differ in argument count may share a name.
        for (size_t e = 0; e < entries_.size(); ++e) {
            const auto& entry = entries_[e];
            if (entry.name != n.name) continue;
            // Collects each count once, including those that do not match, to tell an unknown task
            // from a known one given the wrong number of arguments.
            if (std::find(arities.begin(), arities.end(), entry.arity) == arities.end()) arities.push_back(entry.arity);
            if (entry.arity != given) continue;
            if (match >= 0) {
                const auto& first = entries_[static_cast<size_t>(match)];
                throw BehaviorTreeError(
                    source, n.line,
                    fmt::format("task \"{}\" in tree \"{}\": {} with {} is offered twice on \"{}\" (by {} and {})",
                                n.name, tree, n.name, Plural(given, "argument"), objectName,
                                TaskBinder::ClassName(*first.ownerType), TaskBinder::ClassName(*entry.ownerType)));
            }
            match = static_cast<int>(e);
        }
        if (arities.empty()) {
            throw BehaviorTreeError(source, n.line,
                                    fmt::format("unknown task \"{}\" in tree \"{}\": no component on \"{}\" offers it",
                                                n.name, tree, objectName));
        }
        if (match < 0) {
            std::sort(arities.begin(), arities.end());
            std::string takes;
            for (size_t a = 0; a < arities.size(); ++a) {
                // Counts 1, 2 and 3 come out as "1, 2 or 3", and 1 and 2 as "1 or 2".
                if (a > 0) takes += a + 1 == arities.size() ? " or " : ", ";
                takes += std::to_string(arities[a]);
            }
            throw BehaviorTreeError(source, n.line,
                                    fmt::format("task \"{}\" in tree \"{}\" takes {} {}, not {}", n.name, tree, takes,
                                                arities.size() == 1 && arities[0] == 1 ? "argument" : "arguments",
                                                given));
        }
        const auto& entry = entries_[static_cast<size_t>(match)];
        for (int a = 0; a < given; ++a) {
            const auto want = entry.params[static_cast<size_t>(a)];
            const auto have = n.args[static_cast<size_t>(a)].type();
            // A whole number such as 3 is accepted where a float is wanted, but 0.5 is not
            // accepted for an int.
            const bool fits = want == have || (want == bt::Literal::Type::Float && have == bt::Literal::Type::Int);
            if (!fits) {
                throw BehaviorTreeError(
                    source, n.line,
                    fmt::format("argument {} of task \"{}\" in tree \"{}\" must be {}, not {}", a + 1, n.name, tree,
                                bt::Literal::Describe(want), n.args[static_cast<size_t>(a)].text()));
            }
        }
        // A while decides on its condition within the tick; a task that returns no bool could stay
        // running and give no answer.
        if (isCondition[i] && !entry.returnsBool) {
            throw BehaviorTreeError(source, n.line,
                                    fmt::format("the condition \"{}\" of while in tree \"{}\" must be a task that "
                                                "returns bool",
                                                n.name, tree));
        }
        bound_[i] = match;
    }
}

Status BehaviorTreeInstance::Tick() {
    if (ticking_) throw std::logic_error("BehaviorTree: Tick called from inside one of its own tasks");
    Status result = Status::Running;
    {
        TickingScope scope(ticking_);
        // Plan entry 0 is the Root tree, so this walks everything that is due in this tick.
        result = TickNode(0);
    }
    // Carries out an Abort that a task asked for during the walk. The caller still gets the status
    // the tick reached, and the next tick starts from the top.
    if (abortPending_) {
        abortPending_ = false;
        AbortNode(0);
    }
    return result;
}

void BehaviorTreeInstance::Abort() {
    if (ticking_) {
        // Unwinding nodes from under the tick that is walking them would leave it on freed state.
        abortPending_ = true;
        return;
    }
    AbortNode(0);
}

// Ticks one plan entry and returns its status. Tasks go to TickTask because their state lives in
// tasks_; the other kinds keep theirs in states_ and tick their children through this method.
Status BehaviorTreeInstance::TickNode(int index) {
    const auto& step = asset_->steps()[static_cast<size_t>(index)];
    if (step.kind == Kind::Task) return TickTask(step.taskSlot);
    NodeState& s = states_[static_cast<size_t>(index)];
    const std::span<const int> children(asset_->stepChildren().data() + step.firstChild,
                                        static_cast<size_t>(step.childCount));
    Status r = Status::Running;

    switch (step.kind) {
        case Kind::Task: break;
        case Kind::Tree:
        case Kind::TreeRef: r = TickNode(children.front()); break;
        case Kind::Not:
            r = TickNode(children.front());
            if (r != Status::Running) r = r == Status::Succeeded ? Status::Failed : Status::Succeeded;
            break;
        case Kind::Mute:
            r = TickNode(children.front());
            if (r != Status::Running) r = Status::Succeeded;
            break;
        case Kind::Sequence:
        case Kind::Fallback: {
            // The status that ends the composite at once: a failure for a sequence, a success for
            // a fallback. If no child returns it, the opposite status set on the next line stands.
            const Status decides = step.kind == Kind::Sequence ? Status::Failed : Status::Succeeded;
            r = step.kind == Kind::Sequence ? Status::Succeeded : Status::Failed;
            // Starts at the saved child, so earlier ones are not ticked again. If A succeeds and B
            // runs in a sequence of A, B and C, current stays 1 and the next tick begins with B.
            while (s.current < static_cast<int>(children.size())) {
                const Status c = TickNode(children[static_cast<size_t>(s.current)]);
                if (c == Status::Running || c == decides) {
                    r = c;
                    break;
                }
                ++s.current;
            }
            if (r != Status::Running) s.current = 0;
            break;
        }
        // Ticks all unfinished children in each tick. One failure fails the whole at once, without
        // ticking the children after it; success needs every child to have succeeded, though not
        // in the same tick.
        case Kind::Parallel: {
            bool allDone = true;
            for (int c : children) {
                if (states_[static_cast<size_t>(c)].doneInRun) continue;
                const Status cs = TickNode(c);
                if (cs == Status::Failed) {
                    r = Status::Failed;
                    break;
                }
                if (cs == Status::Succeeded) {
                    // Without this mark a child that succeeded early would be started again on the
                    // next tick while its siblings are still running.
                    states_[static_cast<size_t>(c)].doneInRun = true;
                } else {
                    allDone = false;
                }
            }
            if (r != Status::Failed && allDone) r = Status::Succeeded;
            // Stops siblings still running after a failure and clears the done marks, so the next
            // run ticks every child again.
            if (r != Status::Running) EndChildren(index);
            break;
        }
        case Kind::Race:
            // Order matters when two children would finish in the same tick: the first one listed
            // decides, and those after it are not ticked. EndChildren then stops the ones still
            // running.
            for (int c : children) {
                const Status cs = TickNode(c);
                if (cs != Status::Running) {
                    r = cs;
                    break;
                }
            }
            if (r != Status::Running) EndChildren(index);
            break;
        case Kind::Random:
            // Draws only at the start of a run; drawing on every tick would leave a running child
            // behind and start another.
            if (!s.running) s.current = Random::Range(0, static_cast<int>(children.size()));
            r = TickNode(children[static_cast<size_t>(s.current)]);
            if (r != Status::Running) s.current = 0;
            break;
        case Kind::While: {
            // The condition is ticked again before the body on every tick, so the body is stopped
            // in the same tick in which the condition stops holding.
            Status c = TickNode(step.condition);
            // A condition that is still running counts as not holding, and is ended so that it
            // starts afresh next time.
            if (c == Status::Running) {
                AbortNode(step.condition);
                c = Status::Failed;
            }
            if (c == Status::Succeeded) {
                // The body's result becomes the result of the while, so a body that finishes ends
                // it; running the body again takes a repeat.
                r = TickNode(children.front());
            } else {
                AbortNode(children.front());
                r = Status::Failed;
            }
            break;
        }
        case Kind::Repeat: {
            const Status c = TickNode(children.front());
            if (c == Status::Failed) {
                s.counter = 0;
                r = Status::Failed;
            } else if (c == Status::Succeeded) {
                // The next run of the child starts on the next tick, so a repeat of tasks that
                // finish at once cannot spin inside one tick.
                ++s.counter;
                // For "repeat 3" the first two successes leave the node running with counter 1 and
                // 2, and the third resets it and succeeds. With count 0 this is never true, so
                // only a failure of the child ends the loop.
                if (step.count > 0 && s.counter >= step.count) {
                    s.counter = 0;
                    r = Status::Succeeded;
                }
            }
            break;
        }
    }
    // AbortNode, IsActive and the draw for Random rely on this flag, so each path through the
    // switch has to arrive here with its final status.
    s.running = r == Status::Running;
    return r;
}

// Advances the task in one slot. A run begins when the task is Idle and gets a new runId_, spans
// as many calls as the task stays Running, and returns to Idle when its result is handed to the
// parent.
Status BehaviorTreeInstance::TickTask(int slot) {
    Task& t = tasks_[static_cast<size_t>(slot)];

    if (t.state_ == Task::State::Succeeded || t.state_ == Task::State::Failed) {
        // Completed through a handle since the last tick.
        const Status r = t.state_ == Task::State::Succeeded ? Status::Succeeded : Status::Failed;
        // The result is delivered without calling the task once more; going back to Idle makes the
        // next tick start a new run.
        t.state_ = Task::State::Idle;
        return r;
    }
    if (t.state_ == Task::State::Idle) {
        ++t.runId_;
        t.state_ = Task::State::Running;
        // True only during the first call of a run, since it is cleared after the call; a task can
        // use it to set itself up.
        t.isStarting = true;
    }

    const Binding& binding = bindings_[static_cast<size_t>(slot)];
    // Checked before every call, because the component that offered the task can be destroyed
    // between ticks, or by an earlier task in this one.
    if (detached_ || !binding.owner || !binding.owner->target) {
        const int e = binding.entry;
        const TaskBinder::Entry& bound = entries_[static_cast<size_t>(e)];
        // The flag is kept per offered entry, so several nodes using the same one log a single
        // line between them, at the first failure. A detached tree fails its tasks without
        // logging.
        if (!detached_ && !reportedGone_[static_cast<size_t>(e)]) {
            reportedGone_[static_cast<size_t>(e)] = true;
            Log::Error().error("{}:{}: task \"{}\" fails: the {} that offered it was destroyed", asset_->source(),
                               t.line(), t.name(), TaskBinder::ClassName(*bound.ownerType));
        }
        ++t.runId_;
        t.state_ = Task::State::Idle;
        t.isStarting = false;
        return Status::Failed;
    }

    bool result = false;
    {
        CurrentTaskScope scope(Task::current_, &t);
        result = (*binding.invoke)(binding.args);
    }
    t.isStarting = false;
    // A bool task finishes in one call: true succeeds, false fails, and it is never left running.
    if (binding.returnsBool) {
        t.state_ = Task::State::Idle;
        return result ? Status::Succeeded : Status::Failed;
    }
    // A task that returns no bool reports through its state: left at Running it is called again
    // next tick, while anything but Running or Succeeded counts as a failure.
    switch (t.state_) {
        case Task::State::Running: return Status::Running;
        case Task::State::Succeeded: t.state_ = Task::State::Idle; return Status::Succeeded;
        default: t.state_ = Task::State::Idle; return Status::Failed;
    }
}

// Ends the node's run and everything active below it. The component's code is not called, so a
// task gets no notice of its end.
void BehaviorTreeInstance::AbortNode(int index) {
    const auto& step = asset_->steps()[static_cast<size_t>(index)];
    if (step.taskSlot >= 0) {
        Task& t = tasks_[static_cast<size_t>(step.taskSlot)];
        // Also drops a result set through a handle but not yet collected; otherwise it would be
        // returned as the outcome of the next run.
        if (t.state_ != Task::State::Idle) {
            ++t.runId_;
            t.state_ = Task::State::Idle;
            t.isStarting = false;
        }
        return;
    }
    NodeState& s = states_[static_cast<size_t>(index)];
    // A node that is not running has nothing active below it, so the walk can stop here.
    if (!s.running) return;
    s.running = false;
    s.current = 0;
    s.counter = 0;
    if (step.condition >= 0) AbortNode(step.condition);
    EndChildren(index);
}

void BehaviorTreeInstance::EndChildren(int index) {
    const auto& step = asset_->steps()[static_cast<size_t>(index)];
    const int* children = asset_->stepChildren().data() + step.firstChild;
    for (int i = 0; i < step.childCount; ++i) {
        AbortNode(children[i]);
        // Done marks live in states_ for task children too, and AbortNode does not touch them, so
        // they are cleared here.
        states_[static_cast<size_t>(children[i])].doneInRun = false;
    }
}

bool BehaviorTreeInstance::IsActive(int index) const {
    const auto& entry = asset_->plan()[static_cast<size_t>(index)];
    // A task completed through a handle still counts as active until a tick collects its result.
    if (entry.taskSlot >= 0) return tasks_[static_cast<size_t>(entry.taskSlot)].state_ != Task::State::Idle;
    return states_[static_cast<size_t>(index)].running;
}

// Takes the prefix by value so that each branch extends its own copy. Only tasks add a path: a
// repeat waiting between two runs of its child is active but yields none.
void BehaviorTreeInstance::CollectPaths(int index, std::string prefix, std::vector<std::string>& out) const {
    const auto& entry = asset_->plan()[static_cast<size_t>(index)];
    if (!prefix.empty()) prefix += " > ";
    prefix += asset_->Label(entry.node);
    if (entry.taskSlot >= 0) {
        const Task& t = tasks_[static_cast<size_t>(entry.taskSlot)];
        if (!t.debugInfo.empty()) prefix += " [" + t.debugInfo + "]";
        out.push_back(std::move(prefix));
        return;
    }
    for (int c : entry.children) {
        if (IsActive(c)) CollectPaths(c, prefix, out);
    }
}

std::string BehaviorTreeInstance::RunningPath() const {
    std::vector<std::string> paths;
    if (IsActive(0)) CollectPaths(0, {}, paths);
    std::string text;
    // With tasks A and B running under one parallel, the text holds two full paths from Root,
    // joined by " | "; with nothing running it is empty.
    for (const auto& p : paths) {
        if (!text.empty()) text += " | ";
        text += p;
    }
    return text;
}

}  // namespace platform
