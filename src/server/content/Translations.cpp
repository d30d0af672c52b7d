/*
 * Builds one lookup table per language folder and answers text lookups from it. The constructor
 * does the loading: SortedEntries fixes the order of folders and files, and Merge adds each file's
 * rows to its language's table. The remaining methods only read the finished tables.
 */
#include "server/content/Translations.h"

#include <set>

#include <fmt/format.h>

#include "server/content/ContentFile.h"

namespace fs = std::filesystem;

namespace server {
namespace {

constexpr char kSourceLanguage[] = "ko";
constexpr char kFallbackLanguage[] = "en";

// Folder iteration has no promised order, so the set sorts the paths and "the earlier file" means
// the same on each machine. A path that is not a folder sets the error code and gives an empty set
// instead of throwing.
std::set<fs::path> SortedEntries(const fs::path& folder) {
    std::error_code notAFolder;
    return {fs::directory_iterator(folder, notAFolder), fs::directory_iterator()};
}

void Merge(const fs::path& path, Translations::Table& table,
           const std::function<void(const std::string&)>& reportFault) {
    const ContentFile file(path, Json::value_t::object);
    for (const auto& [key, text] : file.json().items()) {
        if (!text.is_string()) file.Fail(fmt::format("the row {} must be a text", Json(key).dump()));
        // try_emplace leaves an existing row alone, so a key repeated with the same text passes
        // silently and only a different text is reported.
        if (table.try_emplace(key, text).first->second != text.get<std::string>()) {
            reportFault(fmt::format("{}: {} has another text in an earlier file", path.string(), Json(key).dump()));
        }
    }
}

}  // namespace

Translations::Translations(const fs::path& folder, const std::function<void(const std::string&)>& reportFault) {
    for (const fs::path& language : SortedEntries(folder)) {
        for (const fs::path& file : SortedEntries(language)) {
            // The table is created only when a .json file turns up, so a folder without one adds
            // no language.
            if (file.extension() == ".json") Merge(file, tablesByLanguage[language.filename()], reportFault);
        }
    }
    // Korean needs rows too: for a missing one the game shows the caller's default, which is English.
    for (const auto& [key, text] : tablesByLanguage[kFallbackLanguage]) {
        // An English row "검" → "Sword" gives Korean the row "검" → "검", unless a Korean file
        // already has its own text for it.
        tablesByLanguage[kSourceLanguage].try_emplace(key, key);
    }
}

// Korean is listed even if it has no table; the others follow in the order of their codes, so de,
// en and ko come out as ko, de, en.
std::vector<std::string> Translations::languageCodes() const {
    std::vector<std::string> codes = {kSourceLanguage};
    for (const auto& [code, table] : tablesByLanguage) {
        if (code != kSourceLanguage) codes.push_back(code);
    }
    return codes;
}

const Translations::Table& Translations::TableOf(const std::string& languageCode) const {
    return tablesByLanguage.at(tablesByLanguage.contains(languageCode) ? languageCode : kFallbackLanguage);
}

std::string Translations::Translate(const std::string& text, const std::string& languageCode) const {
    const Table& table = TableOf(languageCode);
    const auto row = table.find(text);
    // A row missing from an existing table gives back the source text itself; the English table is
    // not tried.
    return row == table.end() ? text : row->second;
}

}  // namespace server
