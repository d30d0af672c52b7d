/*
 * Starts a Node script whose standard input and output are both one end of a socket pair, and
 * reads its lines from the other end. The destructor kills the process and collects it, so none
 * outlives its test.
 */
#include "support/platform/PeerProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>

#include "platform/files/Folders.h"

PeerProcess::PeerProcess(const std::string& script, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"node", FindProgramFolder("tests/peers") / script});
    std::vector<char*> argv;
    // These pointers refer into the strings of the vector, which must not change until the process
    // is started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    channel = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Keeps the parent's other open descriptors, such as sockets of the test, out of the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, the child's exit shows up as end of stream in ReadLine instead of
    // blocking it forever.
    close(ends[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start node");
}

PeerProcess::~PeerProcess() {
    // SIGKILL also ends a process that Freeze has stopped; waitpid then removes the zombie.
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    close(channel);
}

std::string PeerProcess::ReadLine() {
    std::string line;
    // Reads single bytes so that nothing after the newline is taken from the channel and lost to
    // the next call.
    for (char letter = 0; read(channel, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    throw std::runtime_error("The peer ended without an answer. Has `npm ci` been run in tests/peers?");
}

void PeerProcess::Freeze() {
    kill(id, SIGSTOP);
}
