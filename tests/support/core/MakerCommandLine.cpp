/*
 * Reads the one required folder with CLI11 and turns a line that ends the program into its exit
 * code.
 */
#include "support/core/MakerCommandLine.h"

#include <CLI/CLI.hpp>

std::optional<int> MakerCommandLine::Parse(int argc, char** argv, const std::string& name, const std::string& about,
                                           const std::string& folderHint) {
    CLI::App app(about, name);
    app.add_option("folder", folder, folderHint)->required()->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help also arrives as a ParseError; exit prints the fitting text and returns 0 for help,
        // nonzero for errors.
        return app.exit(error);
    }
    return std::nullopt;
}
