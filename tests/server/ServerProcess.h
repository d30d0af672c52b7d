#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <new>
#include <string>

#include "server/ServerOptions.h"

namespace server {

/// Memory that a process shares with those that it forks afterwards, for a value that both sides read and write.
class SharedMemory {
public:
    explicit SharedMemory(size_t bytes);
    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    void* data() const { return address; }

private:
    void* address;
    size_t bytes;
};

/// A value of a lock-free atomic type in shared memory, such as the clock that a test moves for a server that runs in
/// a process of its own.
template <typename T>
class SharedAtomic {
public:
    static_assert(std::atomic<T>::is_always_lock_free, "only a lock-free atomic works across processes");

    explicit SharedAtomic(T initial) : value(*new (memory.data()) std::atomic<T>(initial)) {}

    std::atomic<T>& operator*() const { return value; }

private:
    SharedMemory memory{sizeof(std::atomic<T>)};
    std::atomic<T>& value;
};

/// The server with a test's options in a process of its own, so that its memory is measured apart from the test's.
/// Make it while the test has no other thread, as it forks. The options' clock must read shared memory for the test
/// to move the server's time.
class ServerProcess {
public:
    explicit ServerProcess(const ServerOptions& options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    size_t ResidentBytes() const;
    /// At once, as SIGKILL ends it, with no chance to finish anything.
    void Kill();
    /// The server's own `LongestBusyCall`, asked across the processes.
    std::chrono::nanoseconds LongestBusyCall() const;

    std::string url;

private:
    /// How the test asks the server's process for a figure: the process answers each new question once.
    struct Questions {
        std::atomic<int64_t> asked = 0;
        std::atomic<int64_t> answered = 0;
        std::atomic<int64_t> longestBusyNs = 0;
    };

    SharedMemory memory{sizeof(Questions)};
    Questions& questions;
    pid_t id = 0;
};

}  // namespace server
