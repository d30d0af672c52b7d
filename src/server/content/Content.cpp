/*
 * Builds the content that all players share, reading the tables, translations, settings, world and
 * mails in that order. The settings are checked as texts and then completed with two digests, one
 * of the tables and one of the translations with the supporters' text, so that a change in either
 * gives a new version. A fault in the settings leaves the constructor as an exception.
 */
#include "server/content/Content.h"

#include <fmt/format.h>

#include "platform/codec/Digest.h"
#include "protocol/LaunchApi.h"
#include "server/content/ContentFile.h"
#include "server/content/Tables.h"

namespace server {
namespace {

// Sixteen hex digits keep the first 64 bits of the digest.
constexpr size_t kVersionDigits = 16;
constexpr const char* kSwitchSettings[] = {"needVerifyBody", "EnableLocalData", "kelvorinServer2.3.7",
                                           "kelvorinLog2.3.7"};
constexpr const char* kNumberSettings[] = {"networkTimeout", "AutoSaveLogCount", "AutoSaveSeconds", "kingdomRefresh"};

std::string VersionOf(const auto& content) {
    return Sha256Hex(content.dump()).substr(0, kVersionDigits);
}

void CheckAdminSettings(const ContentFile& file) {
    for (const auto& [name, value] : file.json().items()) {
        if (!value.is_string()) file.Fail(fmt::format("\"{}\" must be written as a text", name));
    }
    for (const char* name : kSwitchSettings) {
        const std::string text = file.RequiredText(name);
        if (text != "true" && text != "false") file.Fail(fmt::format("\"{}\" must be true or false", name));
    }
    for (const char* name : kNumberSettings) {
        // `RequiredText` has already refused an empty text, which this search would let through.
        // "15" passes, while "-1" and "1.5" do not.
        if (file.RequiredText(name).find_first_not_of("0123456789") != std::string::npos) {
            file.Fail(fmt::format("\"{}\" must be a whole number", name));
        }
    }
}

Json LoadAdminSettings(const std::filesystem::path& path, const Json& tables, const Translations& translations) {
    const ContentFile file(path, Json::value_t::object);
    CheckAdminSettings(file);
    Json settings = file.json();
    // Set after the check, so a version that the file itself holds is replaced.
    settings[std::string(protocol::GetAdminSettings::kGameDataVersion)] = VersionOf(tables);
    // The sorted kind of JSON, because the ordered kind is slow to fill with thousands of keys.
    settings[std::string(protocol::GetAdminSettings::kLocalDataVersion)] =
        VersionOf(nlohmann::json::array({translations.tables(), TextOf(settings, "supporters")}));
    return settings;
}

}  // namespace

// Members are initialised in the order of their declaration, so `tables` and `translations` must
// stay declared above `adminSettings`, which reads both.
Content::Content(const ServerOptions& options)
    : tables(LoadTables(options.contentFolder / "tables", options.assemblyName)),
      translations(options.contentFolder / "translations", options.reportFault),
      adminSettings(LoadAdminSettings(options.contentFolder / "admin_settings.json", tables, translations)),
      world(options.contentFolder / "world"),
      mails(LoadMails(options.contentFolder / "mails.json")) {}

// Read anew at each call, so a changed setting counts for each `Exchange` made afterwards.
bool Content::needsSignatures() const {
    return TextOf(adminSettings, "needVerifyBody") == "true";
}

}  // namespace server
