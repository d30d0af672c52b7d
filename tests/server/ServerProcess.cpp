/*
 * Runs a game server in a forked child, so that a test can kill it outright and measure its memory
 * apart from the test's own. The child sends its address through a pipe and then answers questions
 * through shared memory, where the parent raises one counter and the child brings the other level
 * with it.
 */
#include "server/ServerProcess.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/GameServer.h"
#include "support/platform/Network.h"

namespace server {
namespace {

/// How often the server's process looks for a question: short beside any request of a test.
constexpr std::chrono::milliseconds kLookEvery{1};

/// A server in use has run its code, whose pages then stay in memory: the program's are read in at once, so that
/// what the server's memory gains afterwards is what it holds, not the first run of some code.
void ReadInCode() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        uintptr_t start = 0, end = 0;
        char access[5] = {};
        // The second letter of an access such as r-xp tells whether the mapping is writable; those
        // are passed over.
        if (sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s", &start, &end, access) == 3 && access[1] != 'w' &&
            line.ends_with(" " + program)) {
            madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ);
        }
    }
}

}  // namespace

// Shared, so that parent and child see each other's writes after the fork. A private mapping would
// split at the first write.
SharedMemory::SharedMemory(size_t bytes)
    : address(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)), bytes(bytes) {
    if (address == MAP_FAILED) throw std::bad_alloc();
}

SharedMemory::~SharedMemory() {
    munmap(address, bytes);
}

ServerProcess::ServerProcess(const ServerOptions& options) : questions(*new (memory.data()) Questions) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    id = fork();
    if (id == 0) {
        close(channel[0]);
        ReadInCode();
        try {
            const GameServer server(options);
            const std::string line = server.url() + "\n";
            if (write(channel[1], line.data(), line.size()) > 0) {
                for (;;) {
                    const int64_t asked = questions.asked;
                    if (asked != questions.answered) {
                        // The result is written before the counter, since the parent reads it as
                        // soon as the counter matches.
                        questions.longestBusyNs = server.LongestBusyCall().count();
                        questions.answered = asked;
                    }
                    std::this_thread::sleep_for(kLookEvery);
                }
            }
        } catch (...) {
        }
        // Ends the child without running the exit handlers it inherited, and keeps it from
        // returning into the test.
        _exit(1);
    }
    // With the parent's write end closed, the read below ends if the child dies early, and url
    // stays empty.
    close(channel[1]);
    for (char letter; read(channel[0], &letter, 1) == 1 && letter != '\n';) url += letter;
    close(channel[0]);
}

ServerProcess::~ServerProcess() {
    Kill();
}

void ServerProcess::Kill() {
    // Makes a second call harmless: kill with 0 would hit the test's own process group.
    if (id == 0) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    id = 0;
}

size_t ServerProcess::ResidentBytes() const {
    size_t pages = 0, resident = 0;
    FILE* statm = fopen(fmt::format("/proc/{}/statm", id).c_str(), "r");
    EXPECT_EQ(fscanf(statm, "%zu %zu", &pages, &resident), 2);
    fclose(statm);
    // The kernel counts in pages: 2,500 pages of 4,096 bytes are 10,240,000 bytes.
    return resident * sysconf(_SC_PAGESIZE);
}

// For one caller at a time, because the child answers only the newest number. After a timeout the
// check fails and the value is the one from before.
std::chrono::nanoseconds ServerProcess::LongestBusyCall() const {
    const int64_t question = ++questions.asked;
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (questions.answered != question && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(kLookEvery);
    }
    EXPECT_EQ(questions.answered, question) << "the server's process did not answer";
    return std::chrono::nanoseconds(questions.longestBusyNs.load());
}

}  // namespace server
