#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace server {

/// The game's texts in every language, keyed by their Korean source. A language is a folder of JSON objects.
class Translations {
public:
    using Table = std::map<std::string, std::string>;

    /// A key with two different texts is reported, and keeps that of the first file by name.
    Translations(const std::filesystem::path& folder, const std::function<void(const std::string&)>& reportFault);

    /// Korean first.
    std::vector<std::string> languageCodes() const;
    /// The English table for a language that has none.
    const Table& TableOf(const std::string& languageCode) const;
    std::string Translate(const std::string& text, const std::string& languageCode) const;

    const std::map<std::string, Table>& tables() const { return tablesByLanguage; }

private:
    std::map<std::string, Table> tablesByLanguage;
};

}  // namespace server
