#include "server/storage/LogSyncer.h"

#include <fcntl.h>
#include <unistd.h>

namespace server {

LogSyncer::LogSyncer(const std::filesystem::path& database, std::function<void()> beforeSync)
    : log(database.string() + "-wal"), beforeSync(std::move(beforeSync)), thread(&LogSyncer::Run, this) {}

LogSyncer::~LogSyncer() {
    {
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    wake.notify_all();
    thread.join();
    if (file >= 0) close(file);
}

void LogSyncer::AfterSync(Done done) {
    {
        std::lock_guard lock(mutex);
        waiting.push_back(std::move(done));
    }
    wake.notify_one();
}

void LogSyncer::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return isStopping || !waiting.empty(); });
        if (waiting.empty()) return;
        // What comes during the sync waits for the next one, which covers it.
        std::vector<Done> synced = std::exchange(waiting, {});
        lock.unlock();
        const bool isOnDisk = Sync();
        for (Done& done : synced) done(isOnDisk);
        lock.lock();
    }
}

bool LogSyncer::Sync() {
    if (beforeSync) beforeSync();
    // Syncing a file through any of its descriptors puts all that was written to it on the disk.
    if (file < 0) file = open(log.c_str(), O_RDONLY | O_CLOEXEC);
    return file >= 0 && fdatasync(file) == 0;
}

}  // namespace server
