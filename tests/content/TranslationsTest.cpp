// A Korean literal that is shown as it stands, or is no text for the player at all, has the comment "not translated"
// on its line or on the line above.

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/files/Files.h"
#include "platform/files/Folders.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

/// From each Korean text to a file that uses it.
using Uses = std::map<std::string, std::string>;

fs::path Project() {
    return FindProgramFolder("content").parent_path();
}

// Extensions are given with their dot, as in ".cpp". The set keeps the files sorted, so messages
// do not depend on the order in which the file system lists them.
std::set<fs::path> FilesIn(const std::string& folder, std::set<std::string> extensions) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Project() / folder)) {
        if (extensions.contains(entry.path().extension())) files.insert(entry.path());
    }
    return files;
}

/// In UTF-8 the Hangul syllables begin with these bytes.
bool HasKorean(const std::string& text) {
    // Continuation bytes lie between 80 and BF, so none of these four can turn up in the middle of
    // another character.
    return text.find_first_of("\xEA\xEB\xEC\xED") != std::string::npos;
}

void Note(Uses& uses, const std::string& text, const fs::path& file) {
    // emplace keeps the first entry, so a text used in several files is reported once, under the
    // first file scanned.
    if (HasKorean(text)) uses.emplace(text, file.filename());
}

bool IsExempt(const std::string& source, size_t position) {
    const size_t lineStart = source.rfind('\n', position);
    // lineStart is the line break before the literal's own line, and from is the start of the line
    // above, so the window spans both lines. When a literal runs over several lines, position is
    // where it begins, so a remark beside a later line does not count.
    const size_t from = source.rfind('\n', lineStart - 1) + 1;
    return source.substr(from, source.find('\n', position) - from).find("not translated") != std::string::npos;
}

void ScanSource(Uses& uses, const fs::path& file) {
    const std::string source = ReadWholeFile(file).value();
    if (!HasKorean(source)) return;
    // Comments and character literals are matched only so that quotes inside them are passed over.
    static const std::regex token(R"re(//.*|'(?:[^'\\\n]|\\.)'|((?:"(?:[^"\\\n]|\\.)*"\s*)+))re");
    // Adjacent literals on separate lines are one string to the compiler. Cutting out closing
    // quote, line break and opening quote turns "ab" and "cd" into "abcd".
    static const std::regex seam(R"re("\s*\n\s*")re");
    for (std::sregex_iterator match(source.begin(), source.end(), token), end; match != end; ++match) {
        // Group 1 is empty when a comment or a character literal matched, so HasKorean drops
        // those.
        const std::string literal = match->str(1);
        if (!HasKorean(literal) || IsExempt(source, match->position())) continue;
        // Parsing the literal as JSON resolves escapes such as \n and \", which gives the text as
        // the program sees it at run time.
        Note(uses, Json::parse(std::regex_replace(literal, seam, "")), file);
    }
}

void ScanTemplate(Uses& uses, const fs::path& file) {
    pugi::xml_document document;
    // A failed ASSERT returns from this function only, so the remaining files are still scanned.
    ASSERT_TRUE(document.load_file(file.c_str())) << file;
    static const std::regex lineBreak(R"(\\n)");
    // The query picks the attributes of all elements; text between tags is not looked at.
    for (const pugi::xpath_node& each : document.select_nodes("//@*")) {
        const std::string text = each.attribute().value();
        // In an attribute a line break is written as a backslash and an n, and it must become a
        // real one to match the key of the English row.
        if (HasKorean(text)) Note(uses, std::regex_replace(text, lineBreak, "\n"), file);
    }
}

void ScanTable(Uses& uses, const Json& value, const fs::path& file) {
    if (value.is_string()) Note(uses, value, file);
    if (!value.is_structured()) return;
    // Iterating over a JSON object yields its values, so member names are never taken for texts.
    for (const Json& member : value) ScanTable(uses, member, file);
}

std::set<std::string> PlaceholdersOf(const std::string& text) {
    // Matches a whole placeholder such as {0}, or else a lone brace, so a translation that lost
    // the end of {0} shows up as a different set. Being a set, it ignores order and repeats: "{0}
    // of {1}" and "{1}: {0}" are equal.
    static const std::regex placeholder(R"(\{[^{}]*\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

std::map<std::string, std::string> EnglishRows() {
    std::map<std::string, std::string> rows;
    for (const fs::path& file : FilesIn("content/translations/en", {".json"})) {
        const Json table = Json::parse(ReadWholeFile(file).value());
        for (const auto& [code, text] : table.items()) {
            // A code that two files define would otherwise silently keep the text of the first.
            EXPECT_TRUE(rows.emplace(code, text).second)
                << Json(code) << " of " << file.filename() << " stands in an earlier file too";
        }
    }
    return rows;
}

TEST(Translations, EveryKoreanTextHasOneEnglishRowWithItsPlaceholders) {
    const auto rows = EnglishRows();
    for (const auto& [code, text] : rows) {
        EXPECT_EQ(PlaceholdersOf(code), PlaceholdersOf(text)) << code;
        EXPECT_FALSE(HasKorean(text)) << text;
    }

    Uses uses;
    for (const fs::path& file : FilesIn("src", {".h", ".cpp"})) ScanSource(uses, file);
    for (const fs::path& file : FilesIn("resources", {".xml"})) ScanTemplate(uses, file);
    for (const fs::path& file : FilesIn("content/tables", {".json"}))
        ScanTable(uses, Json::parse(ReadWholeFile(file).value()), file);
    // A scan that found nothing would leave no text without a row and so pass. A text known to be
    // in use has to turn up first.
    ASSERT_TRUE(uses.contains("재시도"));

    std::string missing;
    // Collects all gaps before failing, so that one run lists every missing row.
    for (const auto& [code, file] : uses) {
        if (!rows.contains(code)) missing += file + ": " + Json(code).dump() + "\n";
    }
    if (!missing.empty()) ADD_FAILURE() << "No English row for:\n" << missing;
}

TEST(Translations, AWordlessTextIsFilledInNotLookedUp) {
    const auto rows = EnglishRows();
    // The literal that a lookup begins with, also when it runs over several lines.
    static const std::regex lookup(R"re(Localization::(?:Format|Get)\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+))re");
    static const std::regex seam(R"re("\s*\n\s*")re");
    std::string wordless;
    for (const fs::path& file : FilesIn("src", {".h", ".cpp"})) {
        const std::string source = ReadWholeFile(file).value();
        for (std::sregex_iterator match(source.begin(), source.end(), lookup), end; match != end; ++match) {
            const std::string code = Json::parse(std::regex_replace(match->str(1), seam, ""));
            // Korean codes are left to the test above; what remains are codes without Korean that
            // have no row to be looked up in.
            if (!HasKorean(code) && !rows.contains(code)) wordless += file.filename().string() + ": " + code + "\n";
        }
    }
    EXPECT_EQ(wordless, "") << "Fill these in with FormatText, or give them a row";
}

}  // namespace
