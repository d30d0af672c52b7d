#include "server/ServerProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/GameServer.h"

namespace server {

ServerProcess::ServerProcess(const ServerOptions& options) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    id = fork();
    if (id == 0) {
        close(channel[0]);
        try {
            const GameServer server(options);
            const std::string line = server.url() + "\n";
            if (write(channel[1], line.data(), line.size()) > 0) {
                for (;;) pause();
            }
        } catch (...) {
        }
        _exit(1);
    }
    close(channel[1]);
    for (char letter; read(channel[0], &letter, 1) == 1 && letter != '\n';) url += letter;
    close(channel[0]);
}

ServerProcess::~ServerProcess() {
    Kill();
}

void ServerProcess::Kill() {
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
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace server
