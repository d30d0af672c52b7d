#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A Node script from tests/peers, running for as long as this object lives.
class PeerProcess {
public:
    PeerProcess(const std::string& script, std::vector<std::string> arguments);
    /// Kills it without warning.
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;

    /// Throws when the script ends first.
    std::string ReadLine();
    /// Freezes it with its connections still open.
    void Freeze();

private:
    pid_t id = 0;
    int channel = -1;
};
