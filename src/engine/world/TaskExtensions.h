#pragma once

namespace platform::bt {
class Task;
}

namespace engine {

// Battle-time bookkeeping for behaviour tasks that wait, kept in the task's own data slot.
// A waiting task calls Step, then FormatDebugInfo, then compares GetElapsedTime with its
// duration: the reads of the starting tick reset the count, so a wait of d succeeds on the
// first later tick at which the counted time reaches d, and a wait of 0 at once.
class TaskExtensions final {
public:
    struct TaskData {
        // Seconds of battle time counted since the task's run started.
        float ElapsedTime = 0.0f;
    };

    // The task's record, made on first use; every call during the starting tick of a run
    // resets it to 0. Throws std::logic_error when the slot holds something else.
    static TaskData& GetData(platform::bt::Task& task);
    static void Step(platform::bt::Task& task, float timeStep);
    static float GetElapsedTime(platform::bt::Task& task);
    // Only while a tree inspector is showing: "t-<remaining seconds, 3 decimals>".
    static void FormatDebugInfo(platform::bt::Task& task, float duration);
};

}  // namespace engine
