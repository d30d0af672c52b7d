/*
 * Gathers what identifies the machine and its user's language. The id and the language are settled
 * in the constructor, which creates the id file on first use, while the model, system and network
 * state are asked of the system at each call. A damaged id file makes the constructor throw, so no
 * `Device` exists without a well-formed id.
 */
#include "platform/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/codec/Digest.h"
#include "platform/files/Files.h"

namespace {

constexpr size_t kIdLength = 32;

// A new id is read back and checked like an old one, so `RandomToken` has to give 32 lower-case
// hexadecimal digits.
std::string LoadOrMakeId(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        ReplaceFile(file, RandomToken() + "\n");
        // A data folder that the player made may be open to other users. Some file systems know no permissions.
        std::error_code ignored;
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ignored);
    }
    const std::string text = ReadWholeFile(file).value_or("");
    // Takes the leading hexadecimal digits, which drops the line break. An unreadable file gives
    // "" and is reported as damaged too.
    const std::string id = text.substr(0, text.find_first_not_of("0123456789abcdef"));
    // A new id would quietly start a new game, so that choice is left to the player.
    if (id.size() != kIdLength) {
        throw std::runtime_error(fmt::format(
            "{} is damaged: restore it to get your account back, or delete it to start a new one", file.string()));
    }
    return id;
}

// The first variable that is set and not empty decides, in the order in which POSIX ranks them. If
// that one is "C", the result is "" and the later ones are not asked.
std::string EnvironmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(name); locale && *locale) return LanguageOfLocale(locale);
    }
    return "";
}

utsname SystemNames() {
    // Zeroed, so that the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

Device::Device(const std::filesystem::path& dataFolder, const std::string& languageOverride)
    : id(LoadOrMakeId(dataFolder / "device-id")),
      language(languageOverride.empty() ? EnvironmentLanguage() : languageOverride) {}

std::string Device::model() const {
    return fmt::format("Desktop {}", SystemNames().machine);
}

std::string Device::operatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::reachability() const {
    ifaddrs* first = nullptr;
    getifaddrs(&first);
    // Frees the list on the early return in the loop as well.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return "LocalAreaNetwork";
    }
    return "NotReachable";
}

// "ko_KR.UTF-8" gives "ko" and "C.UTF-8" gives "". Chinese is told apart by region, which is why
// the whole locale is looked at again: "zh_TW.UTF-8" gives "zh-Hant", while "zh_CN" and a bare
// "zh" give "zh-Hans".
std::string LanguageOfLocale(const std::string& locale) {
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX") return "";
    if (language != "zh") return language;
    const bool isTraditional =
        locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
    return isTraditional ? "zh-Hant" : "zh-Hans";
}
