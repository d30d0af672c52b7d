#pragma once

#include <coroutine>
#include <memory>
#include <utility>

/// Waits in game time, which stands still while the time scale is 0.
struct Seconds {
    double value;
    template <class Number>
    explicit constexpr Seconds(Number value) : value(static_cast<double>(value)) {}
};

/// Waits in real time.
struct RealSeconds {
    double value;
    template <class Number>
    explicit constexpr RealSeconds(Number value) : value(static_cast<double>(value)) {}
};

struct NextFrame {};

struct RunningTask;

/// A coroutine that a component runs with `StartTask`. Write it as a member function that takes its parameters by
/// value, never as a lambda. Every wait lasts until the next frame at least.
class [[nodiscard]] Task {
public:
    struct promise_type {
        RunningTask* running = nullptr;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(NextFrame);
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}
    std::coroutine_handle<promise_type> coroutine;
};

/// Refers to a started task; true while that task runs. Dropping the handle does not stop it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task(std::move(task)) {}

    explicit operator bool() const;
    /// The task never resumes. One that stops itself goes on as far as its next wait.
    void Stop();

private:
    std::weak_ptr<RunningTask> task;
};
