/*
 * Runs coroutines as tasks that sleep between frames. Adopt wraps a coroutine in a shared
 * RunningTask, which owns its frame from then on, and RunNewest takes it to its first wait. Each
 * co_await records the wait there and suspends; RunDue later resumes the tasks whose waits have
 * ended. Handles hold only weak references, so a finished task can be dropped while handles to it
 * remain.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

struct RunningTask {
    enum class Wait { Frame, GameTime, RealTime };

    std::coroutine_handle<> coroutine;
    Wait wait = Wait::Frame;
    double dueAt = 0;
    int64_t waitFrame = 0;
    /// How late the last wait ended; the next one is that much shorter.
    double overshoot = 0;
    bool isExecuting = false;
    bool isStopped = false;

    ~RunningTask() { Discard(); }

    void Discard() {
        // The handle is emptied before the frame is destroyed, so a destructor in the frame that
        // stops this same task finds nothing left to destroy.
        if (coroutine) std::exchange(coroutine, {}).destroy();
    }

    void BeginWait(Wait kind, double now, double seconds) {
        // Keeps repeated waits on a steady beat: a wait of 0.1 due at 1.1 that ends at 1.12 makes
        // the next one due at 1.2. Lateness does not carry over between kinds of wait, so the old
        // kind must be compared before it is replaced.
        dueAt = now + seconds - (kind == wait ? overshoot : 0);
        wait = kind;
        waitFrame = Time::FrameCount();
    }

    bool TryEndWait() {
        // Thirty frames must make a second in spite of rounding.
        constexpr double kTolerance = 1e-5;
        if (isStopped || waitFrame == Time::FrameCount()) return false;
        if (wait == Wait::Frame) return true;
        const bool isReal = wait == Wait::RealTime;
        const double frame = isReal ? std::min(Time::RealDelta(), Time::kLongestFrame) : Time::Delta();
        const double late = (isReal ? Time::RealNow() : Time::Now()) - dueAt;
        // While its time stands still, no timed wait ends, not even one that is already due.
        if (frame == 0 || late < -kTolerance) return false;
        // Capped at a frame, or waits shorter than a frame would pile up ever more lateness.
        overshoot = std::min(late, frame);
        return true;
    }

    void Resume() {
        isExecuting = true;
        coroutine.resume();
        isExecuting = false;
        // A task may have stopped itself while it ran. Its frame could not be destroyed then, so
        // that happens here, once it is suspended.
        isStopped |= coroutine.done();
        if (isStopped) Discard();
    }
};

void Task::promise_type::unhandled_exception() {
    // The exception goes no further: the coroutine then counts as done, and the other tasks carry
    // on.
    Log::CurrentException();
}

std::suspend_always Task::promise_type::await_transform(Seconds wait) {
    running->BeginWait(RunningTask::Wait::GameTime, Time::Now(), wait.value);
    return {};
}

std::suspend_always Task::promise_type::await_transform(RealSeconds wait) {
    running->BeginWait(RunningTask::Wait::RealTime, Time::RealNow(), wait.value);
    return {};
}

std::suspend_always Task::promise_type::await_transform(NextFrame) {
    running->BeginWait(RunningTask::Wait::Frame, 0, 0);
    return {};
}

TaskHandle::operator bool() const {
    const auto running = task.lock();
    return running && !running->isStopped;
}

void TaskHandle::Stop() {
    const auto running = std::exchange(task, {}).lock();
    if (!running) return;
    running->isStopped = true;
    if (!running->isExecuting) running->Discard();
}

TaskHandle Scheduler::Adopt(Task task) {
    const auto& running = tasks.emplace_back(std::make_shared<RunningTask>());
    // Must be set before the first step, because every wait writes through this pointer.
    task.coroutine.promise().running = running.get();
    running->coroutine = std::exchange(task.coroutine, {});
    return TaskHandle(running);
}

void Scheduler::RunNewest() {
    // Follows its Adopt directly; another Adopt in between would change which task is last.
    tasks.back()->Resume();
}

void Scheduler::RunDue() {
    // By index, because a task may start others.
    for (size_t index = 0; index < tasks.size(); ++index) {
        // The reference survives growth of the vector, which holds only pointers. Stopped tasks
        // stay in place until the loop is over, so the indices hold.
        RunningTask& task = *tasks[index];
        if (task.TryEndWait()) task.Resume();
    }
    std::erase_if(tasks, [](const auto& task) { return task->isStopped; });
}
