#include "server/net/Preparers.h"

namespace server {

Preparers::Preparers(size_t threadCount) {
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

void Preparers::Post(const std::string& caller, std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        auto& queue = waiting[caller];
        queue.push_back(std::move(work));
        if (queue.size() == 1 && !busy.contains(caller)) turns.push_back(caller);
    }
    wake.notify_one();
}

void Preparers::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return isStopping || !turns.empty(); });
        if (isStopping) return;
        const std::string caller = std::move(turns.front());
        turns.pop_front();
        const auto queue = waiting.find(caller);
        std::function<void()> work = std::move(queue->second.front());
        queue->second.pop_front();
        if (queue->second.empty()) waiting.erase(queue);
        busy.insert(caller);

        lock.unlock();
        work();
        // What the work held ends here, outside the lock.
        work = nullptr;
        lock.lock();

        busy.erase(caller);
        if (waiting.contains(caller)) {
            turns.push_back(caller);
            wake.notify_one();
        }
    }
}

}  // namespace server
