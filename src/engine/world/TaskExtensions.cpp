/*
 * Keeps a timer in a behaviour task's own data slot; Step and the readers all go through GetData,
 * which creates, checks and resets it.
 */
#include "engine/world/TaskExtensions.h"

#include <algorithm>
#include <any>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/behavior/TreeViewer.h"
#include "platform/behavior/Task.h"

namespace engine {

TaskExtensions::TaskData& TaskExtensions::GetData(platform::bt::Task& task) {
    if (!task.item.has_value()) task.item = TaskData{};
    // The pointer form of any_cast gives null on a type mismatch, where the reference form would
    // throw its own exception.
    auto* data = std::any_cast<TaskData>(&task.item);
    if (!data) {
        throw std::logic_error(fmt::format("task {} (tree \"{}\", line {}) keeps other data in its slot than a timer",
                                           task.name(), task.tree(), task.line()));
    }
    // Reads reset too: with steps of 0.1 the starting tick ends at 0, and a wait of 0.25 is over
    // three ticks later.
    if (task.isStarting) data->ElapsedTime = 0.0f;
    return *data;
}

void TaskExtensions::Step(platform::bt::Task& task, float timeStep) { GetData(task).ElapsedTime += timeStep; }

float TaskExtensions::GetElapsedTime(platform::bt::Task& task) { return GetData(task).ElapsedTime; }

void TaskExtensions::FormatDebugInfo(platform::bt::Task& task, float duration) {
    if (!platform::bt::TreeViewer::IsShowing()) return;
    const float elapsed = GetElapsedTime(task);
    if (duration > elapsed) {
        task.debugInfo = fmt::format("t-{:.3f}", std::max(duration - elapsed, 0.0f));
    } else {
        task.debugInfo = "t-0.000";
    }
}

}  // namespace engine
