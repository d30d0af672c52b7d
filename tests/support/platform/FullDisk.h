#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file of this process can grow past the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t maxFileBytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{maxFileBytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};
