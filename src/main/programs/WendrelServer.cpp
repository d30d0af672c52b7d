/*
 * Runs a game server from the command line until SIGINT or SIGTERM arrives. `main` reads the
 * options, `SetListenAddress` writes the address and port into them, and `ServeUntilStopped` takes
 * them over, starts the server and prints its URL. An exception on the way ends up in `main`,
 * which prints it to stderr and returns 1.
 */
#include <charconv>
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "platform/files/Folders.h"
#include "server/GameServer.h"

namespace {

/// Takes "ADDRESS:PORT", with an IPv6 address in brackets.
void SetListenAddress(server::ServerOptions& options, std::string_view text) {
    // The last colon splits the text, so "[::1]:8470" gives port 8470 and, once the brackets are
    // gone, address "::1".
    const size_t colon = text.rfind(':');
    const std::string_view port = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const auto [end, error] = std::from_chars(port.begin(), port.end(), options.port);
    // Text without a colon leaves an empty port, which `from_chars` rejects; the `end` check
    // rejects trailing characters, as in "80x".
    if (error != std::errc() || end != port.end()) throw std::runtime_error("--listen takes ADDRESS:PORT");
    options.address = text.substr(0, colon);
    std::erase_if(options.address, [](char letter) { return letter == '[' || letter == ']'; });
}

void ServeUntilStopped(server::ServerOptions options) {
    // Blocked before the server's thread starts, so that it inherits the mask and only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::GameServer server(std::move(options));
    fmt::print("{}\n", server.url());
    // A piped stdout is buffered, so without the flush a reader would wait for the URL until exit.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    std::string listen = "127.0.0.1:8470";
    std::string dataFolder;
    CLI::App commandLine("A Wendrel server for several players, who join it with: wendrel --server URL");
    commandLine.add_option("--listen", listen, "Where to listen; port 0 takes any free port")
        ->type_name("ADDRESS:PORT")
        ->capture_default_str();
    commandLine.add_option("--data-dir", dataFolder, "Where the accounts are kept (default: the XDG data folder)")
        ->type_name("DIR");
    // Returns from `main` by itself after `--help` or a bad option.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        auto options = server::ServerOptions::Shipped(dataFolder.empty() ? DefaultDataFolder("wendrel-server")
                                                                         : std::filesystem::path(dataFolder));
        SetListenAddress(options, listen);
        ServeUntilStopped(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wendrel-server: {}\n", error.what());
        return 1;
    }
}
