#pragma once

#include <memory>
#include <vector>

#include "engine/time/Task.h"

/// Resumes the started tasks whose waits are over, in the order in which they were started.
class Scheduler {
public:
    /// The scheduler of the running engine.
    static Scheduler& Get();

    /// Takes the task over without running it, so that its owner can hold the handle before the first step.
    TaskHandle Adopt(Task task);
    /// Runs the task adopted last up to its first wait.
    void RunNewest();
    void RunDue();

private:
    std::vector<std::shared_ptr<RunningTask>> tasks;
};
