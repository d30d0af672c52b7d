#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace server {

/// Copies the committed pages of the server's log into its file on a thread and connection of its own, so that the
/// serving thread only appends to the log and syncs it; SQLite lets one connection do this while another writes.
class Checkpointer {
public:
    explicit Checkpointer(const std::filesystem::path& file);
    /// Copies what is left.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

private:
    void Run(std::filesystem::path file);

    std::mutex mutex;
    std::condition_variable wake;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace server
