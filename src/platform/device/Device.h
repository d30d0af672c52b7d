#pragma once

#include <filesystem>
#include <string>

/// What the game may know of the machine that it runs on.
class Device {
public:
    /// An empty `languageOverride` takes the language of the user's environment.
    Device(const std::filesystem::path& dataFolder, const std::string& languageOverride);

    /// Random, made once, and kept in a file of its own so that clearing the preferences keeps the account.
    /// It is the account's only credential: never log it.
    const std::string& uniqueId() const { return id; }
    /// An ISO 639-1 code such as "ko" or "en", or "zh-Hans" or "zh-Hant"; "" when the environment names none.
    const std::string& languageCode() const { return language; }

    std::string model() const;
    std::string operatingSystem() const;
    /// "LocalAreaNetwork", or "NotReachable" when only the loopback interface is up.
    std::string reachability() const;

private:
    std::string id;
    std::string language;
};

/// The language code of a locale name such as "ko_KR.UTF-8"; "" for "C" and "POSIX".
std::string LanguageOfLocale(const std::string& locale);
