// wendrel-make-save FOLDER: remakes the prepared saves that are too large to write by hand, from the shipped tables,
// into the folder, which for the journeys is tests/journeys/saves.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "saves/LateGame.h"
#include "support/core/GameFixture.h"
#include "support/core/MakerCommandLine.h"

namespace {

struct Recipe {
    const char* file;
    /// Changes the live player, who has just begun a new game.
    void (*prepare)();
};

constexpr Recipe kRecipes[] = {{"late-game.json", AdvanceToLateGame}};

/// A line for each member, and for each record of a list, so that a remade save can be compared with the last.
void WriteByLine(std::ostream& out, const nlohmann::ordered_json& save) {
    const char* separator = "{\n";
    for (const auto& [name, value] : save.items()) {
        out << std::exchange(separator, ",\n") << "  \"" << name << "\": ";
        if (!value.is_array() || value.empty() || !value.front().is_object()) {
            out << value;
            continue;
        }
        const char* opening = "[\n";
        for (const auto& record : value) out << std::exchange(opening, ",\n") << "    " << record;
        out << "\n  ]";
    }
    out << "\n}\n";
}

class SaveMaker : public GameFixture {
public:
    bool Make(const Recipe& recipe, const std::filesystem::path& folder) {
        recipe.prepare();
        const auto path = folder / recipe.file;
        std::ofstream file(path);
        WriteByLine(file, nlohmann::ordered_json::parse(data().Save()));
        const bool isMade = file.flush() && faults.empty();
        std::cout << (isMade ? "Made " : "Failed to make ") << path.string() << "\n";
        return isMade;
    }

private:
    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    MakerCommandLine line;
    if (const auto stop = line.Parse(argc, argv, "wendrel-make-save",
                                     "Remakes the prepared saves that are too large to write by hand, from the tables.",
                                     "Where the saves go; the journeys' are in tests/journeys/saves")) {
        return *stop;
    }
    for (const Recipe& recipe : kRecipes) {
        if (!SaveMaker().Make(recipe, line.folder)) return 1;
    }
    return 0;
}
