#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/codec/Cipher.h"

namespace server {

/// Where a `GameServer` listens, and what it works with.
struct ServerOptions {
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    uint16_t port = 0;
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    Cipher cipher;
    /// The second half of every "__type" member.
    std::string assemblyName;
    /// Both are called on the server's thread. Without `reportFault`, faults go to the standard error stream.
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
    std::function<void(const std::string&)> reportFault;
    /// Below this much free space on the data folder's disk the server takes no new accounts and no new journal
    /// entries, so that what is left keeps the players' saves possible.
    uint64_t diskReserveBytes = uint64_t{128} << 20;
    /// Threads that unpack, check and parse requests before their transactions; none says one fewer than the cores,
    /// at most 8. A server that serves one player needs one.
    size_t preparers = 0;
    /// The most that SQLite keeps of the server's file in memory; 0 leaves its own 2 MiB.
    int cacheKibibytes = 0;
    /// Runs on a thread of its own before each sync of the server's log that replies wait for, so that a test can hold
    /// the disk back.
    std::function<void()> beforeLogSync;

    bool IsShortOfDisk() const;

    /// Options with the shipped content, and the cipher and assembly name of the shipped settings.
    static ServerOptions Shipped(std::filesystem::path dataFolder);
};

}  // namespace server
