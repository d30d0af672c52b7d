/*
 * Answers four requests from the content the server holds in memory, handing back settings and
 * tables as they are and building a reply only for the localization request. The handlers reach
 * the rest of the server through kLaunchEndpoints, a view of the table that pairs each protocol
 * type with its function.
 */
#include "protocol/LaunchApi.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

Json GetTime(Call&, const protocol::GetTime::Body&) {
    return Json::object();
}

Json GetAdminSettings(Call& call, const protocol::GetAdminSettings::Body&) {
    return call.content.adminSettings;
}

Json GetLocalization(Call& call, const protocol::GetLocalization::Body&) {
    using Reply = protocol::GetLocalization;
    const Translations& translations = call.content.translations;
    std::string language = call.request.QueryValue(Reply::kLanguageQuery);
    // The query decides when it names a language; the header is read only when the query value is
    // empty.
    if (language.empty()) language = call.request.Header("localcode");

    Json rows = Json::array();
    for (const auto& [code, text] : translations.TableOf(language)) {
        rows.push_back({{Reply::kRowCode, code}, {Reply::kRowText, text}});
    }
    return {{Reply::kLocalizations, std::move(rows)},
            {Reply::kSupportLocalCodes, translations.languageCodes()},
            {Reply::kSupporters, TextOf(call.content.adminSettings, Reply::kSupporters)}};
}

Json GetGameDatas(Call& call, const protocol::GetGameDatas::Body&) {
    return call.content.tables;
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::GetTime, GetTime>(),
    Serve<protocol::GetAdminSettings, GetAdminSettings>(),
    Serve<protocol::GetLocalization, GetLocalization>(),
    Serve<protocol::GetGameDatas, GetGameDatas>(),
};

}  // namespace

// Being constinit, the span is ready before any dynamic initializer runs.
constinit const std::span<const Endpoint> kLaunchEndpoints = kEndpoints;

}  // namespace server
