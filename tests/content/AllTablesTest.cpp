#include <nlohmann/json.hpp>

#include "content/ShippedTables.h"

namespace {

using AllTables = ShippedTables;

TEST_F(AllTables, NoRowReplacesAnother) {
    EXPECT_EQ(DefinitionTables::upgradeBases.size(), upgrades.size());
    EXPECT_EQ(DefinitionTables::skillBases.size(), skills.size());
    EXPECT_EQ(DefinitionTables::equipBases.size(), equips.size());
    EXPECT_EQ(DefinitionTables::runeBases.size(), runes.size());
    EXPECT_EQ(DefinitionTables::creatureBases.size(), creatures.size());
    EXPECT_EQ(DefinitionTables::mailNameBases.size() + DefinitionTables::femaleNameBases.size(), names.size());
}

TEST_F(AllTables, EveryTextHasItsEnglish) {
    const auto readAll = [](const char* folder) {
        std::vector<nlohmann::json> documents;
        for (const auto& file : std::filesystem::directory_iterator(ProjectFolder() / "content" / folder)) {
            documents.push_back(nlohmann::json::parse(ReadWholeFile(file).value()));
        }
        return documents;
    };
    auto english = nlohmann::json::object();
    for (const auto& topic : readAll("translations/en")) english.update(topic);
    for (const auto& table : readAll("tables")) {
        for (const auto& row : table) {
            for (const char* member : {"name", "description", "tip"}) {
                const std::string text = row.value(member, "");
                EXPECT_TRUE(text.empty() || english.contains(text)) << text;
            }
        }
    }
}

}  // namespace
