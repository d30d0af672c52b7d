#include "server/storage/Checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {
namespace {

/// Often enough that the log stays a few megabytes at the most uploads that the disk can sync.
constexpr std::chrono::milliseconds kPeriod{100};
constexpr int kBusyMilliseconds = 5000;

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& file) : thread(&Checkpointer::Run, this, file) {}

Checkpointer::~Checkpointer() {
    {
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    wake.notify_all();
    thread.join();
}

void Checkpointer::Run(std::filesystem::path file) {
    SQLite::Database connection(file.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds);
    connection.exec("PRAGMA synchronous = FULL");
    std::unique_lock lock(mutex);
    while (true) {
        const bool isLast = wake.wait_for(lock, kPeriod, [this] { return isStopping; });
        lock.unlock();
        try {
            // A passive one never waits for the writer, nor makes it wait.
            connection.exec("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const SQLite::Exception&) {
            // A full disk or a busy file: the log keeps the pages, and the next turn tries again.
        }
        lock.lock();
        if (isLast) return;
    }
}

}  // namespace server
