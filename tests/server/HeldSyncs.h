#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace server {

/// Holds the server's syncs of its log while asked to, and counts them, so that a test can see what waits for the
/// disk. Its `Hook` goes into `ServerOptions::beforeLogSync`; the server must end before it does, since the server's
/// last sync runs the hook too.
class HeldSyncs {
public:
    std::function<void()> Hook() {
        return [this] {
            std::unique_lock lock(mutex);
            ++syncs;
            changed.notify_all();
            changed.wait(lock, [this] { return !isHeld; });
        };
    }

    /// Holds every sync from now on, counted from none.
    void Hold() {
        std::lock_guard lock(mutex);
        isHeld = true;
        syncs = 0;
    }

    /// Whether that many syncs have begun within ten seconds.
    bool AwaitSyncs(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return syncs == count; });
    }

    void Release() {
        std::lock_guard lock(mutex);
        isHeld = false;
        changed.notify_all();
    }

    int Count() {
        std::lock_guard lock(mutex);
        return syncs;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool isHeld = false;
    int syncs = 0;
};

}  // namespace server
