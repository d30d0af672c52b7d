#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "server/ServerOptions.h"

namespace server {

/// The server with a test's options in a process of its own, so that its memory is measured apart from the test's.
/// Make it while the test has no other thread, as it forks.
class ServerProcess {
public:
    explicit ServerProcess(const ServerOptions& options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    size_t ResidentBytes() const;
    /// At once, as SIGKILL ends it, with no chance to finish anything.
    void Kill();

    std::string url;

private:
    pid_t id = 0;
};

}  // namespace server
