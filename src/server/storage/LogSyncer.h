#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Puts the server's log on the disk on a thread of its own, for the commits that returned before they were synced,
/// and then calls back: so that the serving thread goes on while the disk syncs, and the commits that return while
/// one sync is under way share the next one.
class LogSyncer {
public:
    /// Called back with whether all that the log held at the call is on the disk.
    using Done = std::function<void(bool isOnDisk)>;

    /// `database` is the server's file, whose log lies beside it. `beforeSync`, when given, runs before each sync.
    LogSyncer(const std::filesystem::path& database, std::function<void()> beforeSync);
    /// Syncs and calls back what is waiting.
    ~LogSyncer();
    LogSyncer(const LogSyncer&) = delete;
    LogSyncer& operator=(const LogSyncer&) = delete;

    /// `done` is called on the syncer's thread.
    void AfterSync(Done done);

private:
    void Run();
    bool Sync();

    const std::filesystem::path log;
    const std::function<void()> beforeSync;
    /// Opened at the first sync, once a commit has made the log.
    int file = -1;
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Done> waiting;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace server
