/*
 * Turns a command line into one PNG: first a row group for each picture prefix, then the strips of
 * each template. The engine has to exist before either, as both draw on its pictures and scene.
 * The exit code reports failure for an exception and also for a fault that was merely logged.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/assets/ParseValue.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/base/Log.h"
#include "platform/files/Folders.h"
#include "sheet/ContactSheet.h"
#include "sheet/Strip.h"

namespace {

void AddPictures(ContactSheet& sheet, const std::string& prefix) {
    for (const Picture* picture : PictureLibrary::List(prefix)) {
        // The label starts at the prefix's last folder: for "Images/Icons", "Images/Icons/Sword"
        // becomes "Icons/Sword". Without a slash, `npos + 1` wraps to 0 and the whole path is
        // kept.
        sheet.Add(picture->path.substr(prefix.rfind('/') + 1), picture->bounds, [&](DrawList& list) {
            const Tile* tile = list.Tiles().OfPicture(*picture, list.Scale());
            // A picture without a tile leaves its cell with the caption alone.
            if (tile) list.AddQuad(*tile, list.ToPixels(), picture->bounds, Color::White());
        });
    }
    sheet.EndRow();
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> prefixes;
    std::vector<std::string> templates;
    std::string output;
    std::string resources;
    std::string background = "#5d6b7c";
    float scale = 1;
    int width = 1400;
    StripOptions strips;

    CLI::App app("Draws a contact sheet of pictures and of the frames of clips.", "wendrel-sheet");
    // This has to precede the options, which take over the defaults when they are added; the help
    // then shows the variables' initial values.
    app.option_defaults()->always_capture_default();
    app.add_option("prefixes", prefixes, "The pictures whose paths begin so, such as Images/Icons");
    app.add_option("-o,--output", output, "The PNG file to write")->required();
    app.add_option("--resources", resources, "Default: the program's own");
    app.add_option("--background", background, "#rrggbb or a theme colour");
    app.add_option("--scale", scale)->check(CLI::Range(0.05, 8.0));
    app.add_option("--width", width, "The pixels at which a row wraps");
    app.add_option("--template", templates, "Templates of the field; each gets a row for each clip");
    app.add_option("--animations", strips.animations, "In place of the template's own");
    app.add_option("--clip", strips.clips, "States of the animator; default: its first");
    app.add_option("--frames", strips.frames)->check(CLI::PositiveNumber);
    app.add_option("--seconds", strips.seconds, "How long particles without an animator are watched");
    app.add_option("--replace", strips.replacements, "FROM=TO: swaps a prefix of the pictures' paths");
    app.add_option("--set", strips.settings, "NODE=PICTURE: gives a sprite that picture");
    // On a bad argument, and for --help, this prints and returns from `main`.
    CLI11_PARSE(app, argc, argv);

    bool hasFault = false;
    // Set before the engine is made so that faults during its start count too. The sheet is still
    // written after a fault, to be looked at.
    const Log::Hook faults([&](const Log::Entry& entry) { hasFault |= entry.IsFault(); });
    SteppedClock clock;
    const Engine engine(resources.empty() ? FindProgramFolder("resources") : std::filesystem::path(resources), clock);
    Color paper;
    ParseValue(background, paper);
    ContactSheet sheet(width, scale, paper);
    for (const std::string& prefix : prefixes) AddPictures(sheet, prefix);
    for (const std::string& path : templates) AddStrips(sheet, clock, path, strips);
    sheet.Finish().SavePng(output);
    return hasFault ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
