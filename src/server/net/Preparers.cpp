#include "server/net/Preparers.h"

#include <sched.h>

#include <algorithm>

namespace server {

Preparers::Preparers(size_t threadCount, size_t atOnce) : atOnce(std::max<size_t>(atOnce, 1)) {
    for (size_t thread = 0; thread < threadCount; ++thread) threads.emplace_back(&Preparers::Serve, this);
}

Preparers::~Preparers() {
    {
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

size_t Preparers::SpareCores() {
    // A server kept to some of the machine's cores, by `taskset` or a container's set of them, counts only those.
    cpu_set_t usable;
    CPU_ZERO(&usable);
    const size_t cores =
        sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

void Preparers::Post(const std::string& caller, std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        auto& queue = waiting[caller];
        queue.push_back(std::move(work));
        if (queue.size() == 1 && !busy.contains(caller)) turns.push_back(caller);
    }
    wake.notify_one();
}

bool Preparers::HasRoom(Clock::time_point now, Clock::time_point& next) const {
    // The newest are the last, and those begun before `kSlow` ago no longer count.
    const auto counted = underWay.lower_bound(now - kSlow);
    if (static_cast<size_t>(std::distance(counted, underWay.end())) < atOnce) return true;
    next = *counted + kSlow;
    return false;
}

void Preparers::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        while (!isStopping) {
            Clock::time_point next;
            if (turns.empty()) {
                wake.wait(lock);
            } else if (!HasRoom(Clock::now(), next)) {
                wake.wait_until(lock, next);
            } else {
                break;
            }
        }
        if (isStopping) return;
        const std::string caller = std::move(turns.front());
        turns.pop_front();
        const auto queue = waiting.find(caller);
        std::function<void()> work = std::move(queue->second.front());
        queue->second.pop_front();
        if (queue->second.empty()) waiting.erase(queue);
        busy.insert(caller);
        const auto begun = underWay.insert(Clock::now());

        lock.unlock();
        work();
        // What the work held ends here, outside the lock.
        work = nullptr;
        lock.lock();

        underWay.erase(begun);
        busy.erase(caller);
        if (waiting.contains(caller)) turns.push_back(caller);
        // Room for another, of this caller or of the next.
        if (!turns.empty()) wake.notify_one();
    }
}

}  // namespace server
