/*
 * Keeps a component's hooks, tasks and subscriptions in step with whether it is enabled and its
 * node active. Changes go through `RefreshActive`, and `StartTask` refuses work while the
 * component should be inactive.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

Box& Component::box() const {
    if (!owner->PeekBox()) throw std::logic_error(owner->Path() + " is not a UI node");
    return *owner->PeekBox();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    RefreshActive();
}

void Component::RefreshActive() {
    if (owner->IsActive() && !std::exchange(isCreated, true)) Log::Contain([this] { OnCreated(); });

    // Read only after `OnCreated`, which may itself disable the component or its node.
    const bool wanted = ShouldBeActive();
    if (!wanted) {
        StopAllTasks();
        activeSubscriptions.clear();
    }
    // Stored before the hooks run, so that a nested call sees the new state and does not repeat
    // them.
    if (std::exchange(isActive, wanted) == wanted) return;
    if (wanted) {
        Scene::Get().Enlist(*this);
        Log::Contain([this] { OnActivated(); });
    } else {
        Log::Contain([this] { OnDeactivated(); });
    }
}

TaskHandle Component::StartTask(Task task) {
    if (!ShouldBeActive()) return {};
    std::erase_if(tasks, [](const TaskHandle& each) { return !each; });
    // A copy, because the task's first run may start others and so reallocate `tasks`.
    const TaskHandle handle = tasks.emplace_back(Scheduler::Get().Adopt(std::move(task)));
    Scheduler::Get().RunNewest();
    return handle;
}

TaskHandle Component::After(float seconds, std::function<void()> action) {
    return StartTask(RunAfter(seconds, std::move(action)));
}

Task Component::RunAfter(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

void Component::StopAllTasks() {
    for (TaskHandle& task : std::exchange(tasks, {})) task.Stop();
}
