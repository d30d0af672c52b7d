#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that does jobs in the order given. Those not yet begun when it is destroyed are dropped.
class Worker {
public:
    Worker();

    void Post(std::function<void()> job);

private:
    void Run(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;
    std::jthread thread;
};
