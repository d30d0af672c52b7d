#pragma once

#include <filesystem>
#include <memory>
#include <string>

class Clock;
class Engine;
namespace server {
class GameServer;
}

struct ApplicationOptions {
    std::filesystem::path dataFolder;
    /// Empty to run a server of its own, with its data in the data folder.
    std::string serverUrl;
    /// Stands in for the environment's language.
    std::string language;
    bool opensLinks = false;
};

/// One run of the game, from the logo to quitting: the platform, the local server, the engine and the links between
/// the floors. It needs no window, and there is one at a time. The caller seeds the random source.
class Application {
public:
    /// The clock must outlive it. Throws with a line fit to show the player.
    Application(const ApplicationOptions& options, const Clock& clock);
    ~Application();

    Engine& engine();
    /// Null when it plays on another server.
    server::GameServer* localServer();

    void RunFrame();
    /// Lets requests finish while no frames run, as the save on leaving for the background must.
    void PollNetwork();
    /// Saves the player, gives the server a moment to store that, and ends the run.
    void Quit();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
