/*
 * Turns the command line into `RunOptions`, plays the script and returns its exit code. Exceptions
 * that reach `main` are printed and end in failure.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "driver/Commands.h"
#include "driver/Run.h"
#include "platform/files/TemporaryFolder.h"

int main(int argc, char** argv) try {
    RunOptions options{.application = {.language = "ko"}};
    CLI::App app("Plays the real game by a script, without a window and on a stepped clock.", "wendrel-drive");
    app.add_option("script", options.script, "One command a line; - reads standard input")->required();
    app.add_option("--data-dir", options.application.dataFolder, "Default: a fresh temporary folder");
    app.add_option("--server", options.application.serverUrl, "Default: a server of its own");
    app.add_option("--seed", options.seed)->capture_default_str();
    app.add_option("--lang", options.application.language)->capture_default_str();
    app.add_flag("--draw", options.drawsEveryFrame, "Builds every frame's draw list, as a window would");
    app.add_flag("--check-drawing", options.checksDrawing,
                 "Every proofreading fails where the drawing's shortcuts change a pixel of the screen");
    app.add_flag("--bad-network", options.hasBadNetwork,
                 "Frames go on without an overdue reply, and every wait answers the network's dialogs");
    // Each use takes exactly one value. An option that fills a list would otherwise also swallow
    // the words after it, such as the script's name.
    app.add_option("--tolerate", options.toleratedFaults, "A logged fault that holds this text is no failure")
        ->allow_extra_args(false);
    app.add_option("--setting", options.adminSettings, "NAME=VALUE: the local server sends this admin setting")
        ->allow_extra_args(false);
    app.footer(DescribeCommands());
    // Returns from `main` at once on a request for help or on arguments that do not parse, before
    // a folder is created.
    CLI11_PARSE(app, argc, argv);

    // Lives until `PlayScript` returns, so every start of the game within a run finds the same
    // data folder.
    const TemporaryFolder temporary;
    if (options.application.dataFolder.empty()) options.application.dataFolder = temporary.path();
    return PlayScript(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
