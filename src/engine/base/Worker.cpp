#include "engine/base/Worker.h"

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kLowestPriority = 19;

}  // namespace

Worker::Worker() : thread([this](std::stop_token stop) { Run(stop); }) {}

void Worker::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    posted.notify_one();
}

void Worker::Run(std::stop_token stop) {
    // The jobs are what a frame has put off, so on a single core the next frame must not wait for them.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}
