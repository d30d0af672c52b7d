/*
 * Reads the command line, then plays one run of the game in a window until it ends. An exception
 * on the way becomes one line on stderr and exit code 1.
 */
#include <cstdio>
#include <random>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/window/Window.h"
#include "main/Application.h"
#include "platform/files/Folders.h"

namespace {

void Play(const ApplicationOptions& options) {
    Random::Seed(std::random_device()());
    Window window("Wendrel");
    // Declared before the application, which keeps using it: locals are destroyed in reverse
    // order, so the clock outlives it.
    const Clock clock;
    Application application(options, clock);
    window.SetIcon(Sprite::Find("Images/Title/AppIcon"));
    Audio::Get().OpenDevice();

    // The callback holds a reference to `application`; declared later, the subscription ends
    // first.
    const Subscription polling = window.Idled.Subscribe([&] { application.PollNetwork(); });
    window.Run(application.engine());
    application.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    ApplicationOptions options{.opensLinks = true};
    CLI::App commandLine("Wendrel, an idle role-playing game");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: the XDG data folder)")
        ->type_name("DIR");
    commandLine.add_option("--server", options.serverUrl, "A wendrel-server to play on (default: the game's own)")
        ->type_name("URL");
    commandLine.set_version_flag("--version", "Wendrel " WENDREL_VERSION);
    // The macro returns from main itself on a bad argument, `--help` or `--version`, before any
    // window opens.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Inside the try block, so a failure to find the folder is reported too.
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder("wendrel");
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "wendrel: {}\n", error.what());
        return 1;
    }
}
